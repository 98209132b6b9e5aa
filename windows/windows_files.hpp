#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/file_layer.hpp"

namespace vantaris {

// The file layer over Windows: the files of one folder, the current one
// unless told, named relative to it. A file is replaced by writing a new
// file beside it (created only if no file has its name), flushing it to the
// disk and moving it over the old one in one step, so a failure at any step
// leaves the old file as it was and no new file behind. A read-only file or a
// folder of that name is refused. Only a file on a disk is read (not a
// folder, a device or a pipe), and only its first kReadLimit bytes. A stop
// (windows/console_events.hpp) that has come ends the file work with
// ProgramEnd{Ending::Interrupted} before its next step; a replacement holds
// stops::replacement() while it runs.
class WindowsFiles : public FileLayer {
public:
    // Far more than the longest saved game SAVE writes (under 2 KB).
    static constexpr std::size_t kReadLimit = std::size_t{64} * 1024;

    explicit WindowsFiles(std::string folder = ".") : folder_(std::move(folder)) {}

    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

    // The system calls behind the game's file operations, in the order and
    // with the places that the POSIX file layer gives them.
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

    // A step failing as if the system had reported `systemError` (a Windows
    // error code) there; or, with `stop` set, a Ctrl-C noted just before it.
    struct Fault {
        Step step;
        unsigned long systemError;
        bool stop = false;
    };
    // For tests: from now on the operation at the fault's place fails.
    void injectFault(std::optional<Fault> fault) { fault_ = fault; }

private:
    std::wstring pathOf(std::string_view name) const;

    std::string folder_;
    std::optional<Fault> fault_;
};

// The game's error number for a Windows error code met while reading a file
// (`reading`) or while writing one, as the POSIX file layer gives it for the
// like errno value.
int windowsFileErrorNumber(unsigned long systemError, bool reading);

}  // namespace vantaris
