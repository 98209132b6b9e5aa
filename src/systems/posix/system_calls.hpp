#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace vantaris {

// The system calls that PosixFiles makes, each as the C library has it: a
// negative result with errno set on failure. The file layer makes every one
// of its calls through this interface, so that a test can wrap it and have
// any call fail as a full disk or a failing drive would.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
    virtual ssize_t read(int descriptor, void* buffer, std::size_t size) { return ::read(descriptor, buffer, size); }
    virtual ssize_t write(int descriptor, const void* bytes, std::size_t size) {
        return ::write(descriptor, bytes, size);
    }
    virtual int fstat(int descriptor, struct stat* status) { return ::fstat(descriptor, status); }
    virtual int lstat(const char* path, struct stat* status) { return ::lstat(path, status); }
    // Whether the effective user may write to `path`, as faccessat(2) with
    // W_OK and AT_EACCESS says.
    virtual int accessForWriting(const char* path) { return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS); }
    virtual int fchmod(int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); }
    virtual int fsync(int descriptor) { return ::fsync(descriptor); }
    virtual int close(int descriptor) { return ::close(descriptor); }
    virtual int rename(const char* from, const char* to) { return std::rename(from, to); }
    virtual int unlink(const char* path) { return ::unlink(path); }
};

// The calls as the operating system makes them.
SystemCalls& realSystemCalls();

}  // namespace vantaris
