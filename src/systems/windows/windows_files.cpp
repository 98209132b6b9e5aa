#include "windows/windows_files.hpp"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "console/file_replacement.hpp"
#include "console/file_steps.hpp"
#include "console/program_end.hpp"
#include "windows/console_events.hpp"
#include "windows/wide_text.hpp"

namespace vantaris {

namespace {

[[noreturn]] void fail(FileStep step, DWORD systemError, bool reading) {
    throw errorAt(step, windowsFileErrorNumber(systemError, reading));
}

// Ends the file work when a stop has come; called before each step.
void stopIfCame() {
    if (stops::arrived() != 0) throw ProgramEnd{Ending::Interrupted};
}

class WindowsInputFile : public InputFile {
public:
    WindowsInputFile(HANDLE handle, WindowsCalls& calls) : handle_(handle), calls_(calls) {}
    ~WindowsInputFile() override { calls_.closeHandle(handle_); }
    WindowsInputFile(const WindowsInputFile&) = delete;
    WindowsInputFile& operator=(const WindowsInputFile&) = delete;

    // Past the read limit the file has ended.
    std::size_t read(char* buffer, std::size_t size) override {
        size = std::min(size, left_);
        if (size == 0) return 0;
        DWORD count = 0;
        stopIfCame();
        if (calls_.readFile(handle_, buffer, static_cast<DWORD>(size), &count) == 0) {
            fail(FileStep::Read, ::GetLastError(), true);
        }
        left_ -= count;
        return count;
    }

private:
    HANDLE handle_;
    WindowsCalls& calls_;
    std::size_t left_ = WindowsFiles::kReadLimit;
};

}  // namespace

WindowsCalls& realWindowsCalls() {
    static WindowsCalls calls;
    return calls;
}

int windowsFileErrorNumber(unsigned long systemError, bool reading) {
    using namespace file_errors;
    switch (systemError) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return reading ? kNotFound : kNoSuchPath;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return kNoSuchPath;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE:
            return kDiskFull;
        case ERROR_WRITE_PROTECT:
            return kReadOnly;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_PRIVILEGE_NOT_HELD:
            return kAccessDenied;
        case ERROR_TOO_MANY_OPEN_FILES:
            return kTooManyFiles;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_IO_DEVICE:
            return kMediumFault;
        default:
            return kDeviceFault;
    }
}

std::wstring WindowsFiles::pathOf(std::string_view name) const {
    std::wstring path = widened(folder_);
    path += L'\\';
    path += widened(name);
    return path;
}

std::unique_ptr<InputFile> WindowsFiles::openForInput(std::string_view name) {
    const std::wstring path = pathOf(name);
    stopIfCame();
    HANDLE handle =
        calls_.createFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A folder cannot be opened this way; it is refused as the POSIX
        // layer refuses it, once it is open.
        const DWORD attributes = calls_.getFileAttributes(path.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            fail(FileStep::Read, ERROR_ACCESS_DENIED, true);
        }
        fail(FileStep::OpenForInput, error, true);
    }
    auto file = std::make_unique<WindowsInputFile>(handle, calls_);
    if (calls_.getFileType(handle) != FILE_TYPE_DISK) fail(FileStep::Read, ERROR_ACCESS_DENIED, true);
    return file;
}

namespace {

// How long, in all, a move over a file held open elsewhere is tried again,
// and the pause between two tries.
constexpr ULONGLONG kBusyRetryMilliseconds = 1000;
constexpr DWORD kBusyPauseMilliseconds = 10;

// The steps of a replacement through the Windows calls.
class WindowsReplacement : public ReplacementSteps {
public:
    WindowsReplacement(std::wstring path, WindowsCalls& calls) : path_(std::move(path)), calls_(calls) {}

    void stopIfAsked() override { stopIfCame(); }

    // What the name leads to must be one that may be written: a read-only
    // file or a folder of that name is refused.
    int checkExisting() override {
        const DWORD attributes = calls_.getFileAttributes(path_.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : writeError(error);
        }
        return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0
                   ? writeError(ERROR_ACCESS_DENIED)
                   : 0;
    }

    // The new file's name is the file's own with this process and the
    // attempt's number added.
    int createTemporary(int attempt) override {
        temporaryPath_ =
            path_ + L'.' + std::to_wstring(::GetCurrentProcessId()) + L'.' + std::to_wstring(attempt) + L".tmp";
        handle_ = calls_.createFile(temporaryPath_.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle_ == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? kNameTaken : writeError(error);
        }
        created_ = true;
        return 0;
    }

    int write(std::string_view bytes, std::size_t& count) override {
        DWORD taken = 0;
        if (calls_.writeFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &taken) == 0) {
            return writeError(::GetLastError());
        }
        count = taken;
        return 0;
    }

    int flush() override { return calls_.flushFileBuffers(handle_) == 0 ? writeError(::GetLastError()) : 0; }

    int close() override {
        return calls_.closeHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) == 0 ? writeError(::GetLastError()) : 0;
    }

    // ReplaceFileW would keep the old file's attributes, but fails on names
    // relative to the current folder under wine; this move replaces the file
    // and returns only once it is on the disk. While another program (another
    // copy of the game in the same folder) has the file open, the move is
    // refused; it is tried again for a while, and a stop still ends it at once.
    int rename() override {
        const DWORD overTheOld = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        const ULONGLONG deadline = ::GetTickCount64() + kBusyRetryMilliseconds;
        for (;;) {
            if (calls_.moveFile(temporaryPath_.c_str(), path_.c_str(), overTheOld) != 0) return 0;
            const DWORD error = ::GetLastError();
            if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || ::GetTickCount64() >= deadline) {
                return writeError(error);
            }
            ::Sleep(kBusyPauseMilliseconds);
            stopIfCame();
        }
    }

    void discard() noexcept override {
        if (handle_ != INVALID_HANDLE_VALUE) calls_.closeHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        if (created_) calls_.deleteFile(temporaryPath_.c_str());
    }

private:
    static int writeError(DWORD systemError) { return windowsFileErrorNumber(systemError, false); }

    std::wstring path_;
    WindowsCalls& calls_;
    std::wstring temporaryPath_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool created_ = false;
};

}  // namespace

void WindowsFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::lock_guard<std::mutex> replacing(stops::replacement());
    WindowsReplacement steps(pathOf(name), calls_);
    replaceBySteps(steps, bytes);
}

}  // namespace vantaris
