#include "windows/windows_files.hpp"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "console/program_end.hpp"
#include "windows/console_events.hpp"
#include "windows/wide_text.hpp"

namespace vantaris {

namespace {

using Fault = WindowsFiles::Fault;
using Step = WindowsFiles::Step;

FileError errorAt(Step step, int number) {
    switch (step) {
        case Step::OpenForInput:
            return {number, FileOperation::OpenForInput};
        case Step::Read:
            return {number, FileOperation::Read};
        default:
            return {number, FileOperation::Replace, static_cast<int>(step) - static_cast<int>(Step::CheckExisting)};
    }
}

[[noreturn]] void fail(Step step, DWORD systemError, bool reading) {
    throw errorAt(step, windowsFileErrorNumber(systemError, reading));
}

// Runs one system call that reports success, or fails it with the injected
// error; either way a failure leaves its code in GetLastError(). A stop that
// has come ends the work before the call.
template <typename Call>
bool attempt(const std::optional<Fault>& fault, Step step, Call call) {
    const bool here = fault && fault->step == step;
    if (here && fault->stop) stops::note(console_codes::kCtrlC);
    if (stops::arrived() != 0) throw ProgramEnd{Ending::Interrupted};
    if (here && !fault->stop) {
        ::SetLastError(fault->systemError);
        return false;
    }
    return call();
}

class WindowsInputFile : public InputFile {
public:
    WindowsInputFile(HANDLE handle, std::optional<Fault> fault) : handle_(handle), fault_(fault) {}
    ~WindowsInputFile() override { ::CloseHandle(handle_); }
    WindowsInputFile(const WindowsInputFile&) = delete;
    WindowsInputFile& operator=(const WindowsInputFile&) = delete;

    // Past the read limit the file has ended.
    std::size_t read(char* buffer, std::size_t size) override {
        size = std::min(size, left_);
        if (size == 0) return 0;
        DWORD count = 0;
        if (!attempt(fault_, Step::Read,
                     [&] { return ::ReadFile(handle_, buffer, static_cast<DWORD>(size), &count, nullptr) != 0; })) {
            fail(Step::Read, ::GetLastError(), true);
        }
        left_ -= count;
        return count;
    }

private:
    HANDLE handle_;
    std::optional<Fault> fault_;
    std::size_t left_ = WindowsFiles::kReadLimit;
};

// The new file while it is being written; removed again unless it was moved
// into place.
class TemporaryFile {
public:
    TemporaryFile(std::wstring path, HANDLE handle) : path_(std::move(path)), handle_(handle) {}
    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        if (!placed_) ::DeleteFileW(path_.c_str());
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
    bool placed_ = false;
};

constexpr int kTemporaryNameTries = 100;

}  // namespace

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
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (!attempt(fault_, Step::OpenForInput, [&] {
            handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            return handle != INVALID_HANDLE_VALUE;
        })) {
        const DWORD error = ::GetLastError();
        // A folder cannot be opened this way; it is refused as the POSIX
        // layer refuses it, once it is open.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            fail(Step::Read, ERROR_ACCESS_DENIED, true);
        }
        fail(Step::OpenForInput, error, true);
    }
    auto file = std::make_unique<WindowsInputFile>(handle, fault_);
    if (::GetFileType(handle) != FILE_TYPE_DISK) fail(Step::Read, ERROR_ACCESS_DENIED, true);
    return file;
}

void WindowsFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::wstring path = pathOf(name);
    const std::lock_guard<std::mutex> replacing(stops::replacement());

    // What the name leads to must be one that may be written: a read-only
    // file or a folder of that name is refused.
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    if (attempt(fault_, Step::CheckExisting, [&] {
            attributes = ::GetFileAttributesW(path.c_str());
            return attributes != INVALID_FILE_ATTRIBUTES;
        })) {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
            fail(Step::CheckExisting, ERROR_ACCESS_DENIED, false);
        }
    } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        fail(Step::CheckExisting, error, false);
    }

    // The new file's name is the file's own with this process and a counter
    // added, and is only ever created new.
    std::optional<TemporaryFile> temporary;
    for (int attemptNumber = 1; !temporary; ++attemptNumber) {
        std::wstring temporaryPath =
            path + L'.' + std::to_wstring(::GetCurrentProcessId()) + L'.' + std::to_wstring(attemptNumber) + L".tmp";
        HANDLE handle = INVALID_HANDLE_VALUE;
        if (attempt(fault_, Step::CreateTemporary, [&] {
                handle = ::CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
                return handle != INVALID_HANDLE_VALUE;
            })) {
            temporary.emplace(std::move(temporaryPath), handle);
        } else if (const DWORD error = ::GetLastError();
                   (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) ||
                   attemptNumber == kTemporaryNameTries) {
            fail(Step::CreateTemporary, error, false);
        }
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        if (!attempt(fault_, Step::Write, [&] {
                return ::WriteFile(temporary->handle(), bytes.data() + written,
                                   static_cast<DWORD>(bytes.size() - written), &count, nullptr) != 0;
            })) {
            fail(Step::Write, ::GetLastError(), false);
        }
        if (count == 0) fail(Step::Write, ERROR_DISK_FULL, false);  // nothing more taken: the disk is full
        written += count;
    }

    if (!attempt(fault_, Step::Flush, [&] { return ::FlushFileBuffers(temporary->handle()) != 0; })) {
        fail(Step::Flush, ::GetLastError(), false);
    }
    // The handle is gone after CloseHandle whatever it reports; the seam can
    // only overrule the result.
    const bool closed = ::CloseHandle(temporary->release()) != 0;
    if (!attempt(fault_, Step::Close, [closed] { return closed; })) fail(Step::Close, ::GetLastError(), false);

    // ReplaceFileW would keep the old file's attributes, but fails on names
    // relative to the current folder under wine; this move replaces the file
    // and returns only once it is on the disk.
    if (!attempt(fault_, Step::Rename, [&] {
            return ::MoveFileExW(temporary->path().c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        })) {
        fail(Step::Rename, ::GetLastError(), false);
    }
    temporary->placed();
}

}  // namespace vantaris
