#include "windows/windows_files.hpp"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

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

// The new file while it is being written; removed again unless it was moved
// into place.
class TemporaryFile {
public:
    TemporaryFile(std::wstring path, HANDLE handle, WindowsCalls& calls)
        : path_(std::move(path)), handle_(handle), calls_(calls) {}
    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE) calls_.closeHandle(handle_);
        if (!placed_) calls_.deleteFile(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const { return path_; }
    HANDLE handle() const { return handle_; }
    // Hands the handle over to be closed by the caller.
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    void placed() { placed_ = true; }

private:
    std::wstring path_;
    HANDLE handle_;
    WindowsCalls& calls_;
    bool placed_ = false;
};

constexpr int kTemporaryNameTries = 100;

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

void WindowsFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::wstring path = pathOf(name);
    const std::lock_guard<std::mutex> replacing(stops::replacement());

    // What the name leads to must be one that may be written: a read-only
    // file or a folder of that name is refused.
    stopIfCame();
    if (const DWORD attributes = calls_.getFileAttributes(path.c_str()); attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
            fail(FileStep::CheckExisting, ERROR_ACCESS_DENIED, false);
        }
    } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        fail(FileStep::CheckExisting, error, false);
    }

    // The new file's name is the file's own with this process and a counter
    // added, and is only ever created new.
    std::optional<TemporaryFile> temporary;
    for (int attemptNumber = 1; !temporary; ++attemptNumber) {
        std::wstring temporaryPath =
            path + L'.' + std::to_wstring(::GetCurrentProcessId()) + L'.' + std::to_wstring(attemptNumber) + L".tmp";
        stopIfCame();
        HANDLE handle = calls_.createFile(temporaryPath.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle != INVALID_HANDLE_VALUE) {
            temporary.emplace(std::move(temporaryPath), handle, calls_);
        } else if (const DWORD error = ::GetLastError();
                   (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) ||
                   attemptNumber == kTemporaryNameTries) {
            fail(FileStep::CreateTemporary, error, false);
        }
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        stopIfCame();
        if (calls_.writeFile(temporary->handle(), bytes.data() + written, static_cast<DWORD>(bytes.size() - written),
                             &count) == 0) {
            fail(FileStep::Write, ::GetLastError(), false);
        }
        if (count == 0) fail(FileStep::Write, ERROR_DISK_FULL, false);  // nothing more taken: the disk is full
        written += count;
    }

    stopIfCame();
    if (calls_.flushFileBuffers(temporary->handle()) == 0) fail(FileStep::Flush, ::GetLastError(), false);
    // The handle is gone after CloseHandle whatever it reports.
    stopIfCame();
    if (calls_.closeHandle(temporary->release()) == 0) fail(FileStep::Close, ::GetLastError(), false);

    // ReplaceFileW would keep the old file's attributes, but fails on names
    // relative to the current folder under wine; this move replaces the file
    // and returns only once it is on the disk.
    const DWORD overTheOld = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    stopIfCame();
    if (calls_.moveFile(temporary->path().c_str(), path.c_str(), overTheOld) == 0) {
        fail(FileStep::Rename, ::GetLastError(), false);
    }
    temporary->placed();
}

}  // namespace vantaris
