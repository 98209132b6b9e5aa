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
// leaves the old file as it was. The new file keeps the old one's permission
// bits; a symbolic link of that name is replaced, never written through.
//
// Only a regular file is read, and only its first kReadLimit bytes: nothing
// else (a folder, a FIFO, a device) can hold a saved game, and opening never
// waits. A stop signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) that is pending
// while the program holds it back ends the file work with
// ProgramEnd{Ending::Interrupted}, a replacement with its temporary file
// removed; while a file is replaced the stop signals are held back, and a
// file grown past the process's size limit is reported as a full disk.
class PosixFiles : public FileLayer {
public:
    // Far more than the longest saved game SAVE writes (under 2 KB).
    static constexpr std::size_t kReadLimit = 64 * 1024;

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
    // value) there; or, with `signal` set, the signal raised just before the
    // step, which then runs as usual.
    struct Fault {
        Step step;
        int systemError;
        int signal = 0;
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
