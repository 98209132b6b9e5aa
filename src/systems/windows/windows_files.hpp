#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "console/file_layer.hpp"
#include "windows/windows_calls.hpp"

namespace vantaris {

// The file layer over Windows: the files of one folder, named relative to
// it. A file is replaced by writing a new file beside it (created only if no
// file has its name), flushing it to the disk and moving it over the old one
// in one step, so a failure at any step leaves the old file as it was and no
// new file behind; a move refused while another program holds the file open
// is tried again for about a second. A read-only file or a folder of that
// name is refused. Only a file on a disk is read (not a folder, a device or
// a pipe), and only its first kReadLimit bytes. A stop (windows/console_events.hpp) that has come
// ends the file work with ProgramEnd{Ending::Interrupted} before its next
// step; a replacement holds stops::replacement() while it runs.
class WindowsFiles : public FileLayer {
public:
    // Far more than the longest saved game SAVE writes (under 2 KB).
    static constexpr std::size_t kReadLimit = std::size_t{64} * 1024;

    // The folder the files lie in, the current one unless told; the calls
    // it makes there, the real ones unless told.
    explicit WindowsFiles(std::string folder = ".", WindowsCalls& calls = realWindowsCalls())
        : folder_(std::move(folder)), calls_(calls) {}

    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

private:
    std::wstring pathOf(std::string_view name) const;

    std::string folder_;
    WindowsCalls& calls_;
};

// The game's error number for a Windows error code met while reading a file
// (`reading`) or while writing one, as the POSIX file layer gives it for the
// like errno value.
int windowsFileErrorNumber(unsigned long systemError, bool reading);

}  // namespace vantaris
