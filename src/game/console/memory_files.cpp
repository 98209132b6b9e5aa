/*
 * Implements the file layer over a map from names to byte strings, so a replacement is a single
 * map assignment. Opening a file copies its bytes into a reader of its own, and setContents is the
 * one place that stores them.
 */
#include "console/memory_files.hpp"

#include <algorithm>
#include <cstring>

namespace vantaris {

namespace {

// Reads from its own copy, so replacing the file while it is open changes
// nothing already opened.
class MemoryInputFile : public InputFile {
public:
    explicit MemoryInputFile(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t read(char* buffer, std::size_t size) override {
        // position_ never passes the size, so the subtraction cannot wrap. A 10-byte file read 4
        // bytes at a time gives 4, 4, 2 and then 0, which marks the end.
        const std::size_t count = std::min(size, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<InputFile> MemoryFiles::openForInput(std::string_view name) {
    const auto file = files_.find(name);
    if (file == files_.end()) throw FileError{file_errors::kNotFound, FileOperation::OpenForInput};
    return std::make_unique<MemoryInputFile>(file->second);
}

void MemoryFiles::replaceFile(std::string_view name, std::string_view bytes) { setContents(name, bytes); }

std::optional<std::string> MemoryFiles::contents(std::string_view name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

void MemoryFiles::setContents(std::string_view name, std::string_view bytes) {
    files_.insert_or_assign(std::string(name), std::string(bytes));
}

void MemoryFiles::remove(std::string_view name) {
    const auto file = files_.find(name);
    // An unknown name is passed over, since erasing the end iterator is undefined.
    if (file != files_.end()) files_.erase(file);
}

}  // namespace vantaris
