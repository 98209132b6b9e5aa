#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/file_layer.hpp"

namespace vantaris {

// The file layer over the operating system: the files of one folder.
// A file is replaced by writing a temporary file beside it, flushing it to
// the disk and renaming it over the old one, so a failure at any step
// leaves the old file as it was.
class PosixFiles : public FileLayer {
public:
    // The folder the files lie in; the current directory unless told.
    explicit PosixFiles(std::string folder = ".") : folder_(std::move(folder)) {}

    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

    // The system calls behind the game's file operations. A failure in a step
    // of replaceFile is reported as that step of the replacement.
    enum class Step {
        OpenForInput,
        Read,
        CheckExisting,  // an existing file must be one we may write
        CreateTemporary,
        Write,
        Flush,
        Close,
        Rename,
    };

    // A step failing as if the system had reported `systemError` (an errno
    // value) there.
    struct Fault {
        Step step;
        int systemError;
    };
    // For tests: from now on the operation at the fault's place fails, which
    // shows what a full disk or a failing drive does.
    void injectFault(std::optional<Fault> fault) { fault_ = fault; }

private:
    std::string pathOf(std::string_view name) const;
    void syncFolder() const;

    std::string folder_;
    std::optional<Fault> fault_;
};

// The game's error number for an errno value met while reading a file
// (`reading`) or while writing one.
int fileErrorNumber(int systemError, bool reading);

}  // namespace vantaris
