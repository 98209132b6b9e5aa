#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/file_layer.hpp"
#include "posix/system_calls.hpp"

namespace vantaris {

// The file layer over the operating system: the files of one folder.
// A file is replaced by writing a temporary file beside it, flushing it to
// the disk and renaming it over the old one, so a failure at any step
// leaves the old file as it was. The new file keeps the old one's permission
// bits. A symbolic link of that name is replaced by the new file, whatever
// it points at (a read-only file, a folder, nothing, itself), and what it
// points at is never written.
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
    static constexpr std::size_t kReadLimit = std::size_t{64} * 1024;

    // The folder the files lie in, the current directory unless told; the
    // system calls it makes there, the real ones unless told.
    explicit PosixFiles(std::string folder = ".", SystemCalls& calls = realSystemCalls())
        : folder_(std::move(folder)), calls_(calls) {}

    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

private:
    std::string pathOf(std::string_view name) const;
    void syncFolder() const;

    std::string folder_;
    SystemCalls& calls_;
};

// The game's error number for an errno value met while reading a file
// (`reading`) or while writing one.
int fileErrorNumber(int systemError, bool reading);

}  // namespace vantaris
