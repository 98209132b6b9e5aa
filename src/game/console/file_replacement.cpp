/*
 * Replaces a file by driving one system's steps in a fixed order: check the old file, create a
 * temporary one, write, flush, close and rename. Errors go through check, which throws a FileError
 * for a non-zero number. That exception, or a ProgramEnd from stopIfAsked, unwinds through the
 * Discarded guard, which drops the temporary file.
 */
#include "console/file_replacement.hpp"

#include "console/file_layer.hpp"
#include "console/file_steps.hpp"

namespace vantaris {

namespace {

// Names of temporary files tried before the replacement gives up.
constexpr int kTemporaryNameTries = 100;

// Discards the temporary file unless it has been put in place.
class Discarded {
public:
    explicit Discarded(ReplacementSteps& steps) : steps_(steps) {}
    ~Discarded() {
        if (!placed_) steps_.discard();
    }
    Discarded(const Discarded&) = delete;
    Discarded& operator=(const Discarded&) = delete;

    void placed() { placed_ = true; }

private:
    ReplacementSteps& steps_;
    bool placed_ = false;
};

void check(FileStep step, int error) {
    if (error != 0) throw errorAt(step, error);
}

}  // namespace

void replaceBySteps(ReplacementSteps& steps, std::string_view bytes) {
    Discarded temporary(steps);

    steps.stopIfAsked();
    check(FileStep::CheckExisting, steps.checkExisting());

    for (int attempt = 1;; ++attempt) {
        steps.stopIfAsked();
        const int result = steps.createTemporary(attempt);
        if (result == 0) break;
        // A taken name only moves on to the next attempt; any other error ends the replacement at
        // once.
        if (result != ReplacementSteps::kNameTaken) check(FileStep::CreateTemporary, result);
        if (attempt == kTemporaryNameTries) check(FileStep::CreateTemporary, file_errors::kDeviceFault);
    }

    for (std::size_t written = 0; written < bytes.size();) {
        steps.stopIfAsked();
        std::size_t count = 0;
        check(FileStep::Write, steps.write(bytes.substr(written), count));
        // Without this a write that takes nothing would repeat forever; a partial one, say 4 of 10
        // bytes, leaves 6 for the next pass.
        if (count == 0) check(FileStep::Write, file_errors::kDiskFull);
        written += count;
    }

    steps.stopIfAsked();
    check(FileStep::Flush, steps.flush());
    steps.stopIfAsked();
    check(FileStep::Close, steps.close());
    steps.stopIfAsked();
    check(FileStep::Rename, steps.rename());
    // Set only after the rename has succeeded, so a failed rename still discards the temporary
    // file.
    temporary.placed();
}

}  // namespace vantaris
