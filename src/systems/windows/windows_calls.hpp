#pragma once

#include <windows.h>

namespace vantaris {

// The Windows calls that WindowsFiles makes, each reporting failure as
// Windows does: with its failing result (FALSE, INVALID_HANDLE_VALUE,
// INVALID_FILE_ATTRIBUTES) and the error code left for GetLastError(). The
// file layer makes every one of its file calls through this interface, so
// that a test can wrap it and have any call fail as a full disk or a failing
// drive would. Arguments the file layer never gives (security attributes,
// templates, overlapped I/O) are left out.
class WindowsCalls {
public:
    virtual ~WindowsCalls() = default;

    virtual HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition, DWORD attributes) {
        return ::CreateFileW(path, access, sharing, nullptr, disposition, attributes, nullptr);
    }
    virtual BOOL readFile(HANDLE handle, void* buffer, DWORD size, DWORD* count) {
        return ::ReadFile(handle, buffer, size, count, nullptr);
    }
    virtual BOOL writeFile(HANDLE handle, const void* bytes, DWORD size, DWORD* count) {
        return ::WriteFile(handle, bytes, size, count, nullptr);
    }
    virtual DWORD getFileType(HANDLE handle) { return ::GetFileType(handle); }
    virtual DWORD getFileAttributes(const wchar_t* path) { return ::GetFileAttributesW(path); }
    virtual BOOL flushFileBuffers(HANDLE handle) { return ::FlushFileBuffers(handle); }
    virtual BOOL closeHandle(HANDLE handle) { return ::CloseHandle(handle); }
    virtual BOOL moveFile(const wchar_t* from, const wchar_t* to, DWORD flags) {
        return ::MoveFileExW(from, to, flags);
    }
    virtual BOOL deleteFile(const wchar_t* path) { return ::DeleteFileW(path); }
};

// The calls as Windows makes them.
WindowsCalls& realWindowsCalls();

}  // namespace vantaris
