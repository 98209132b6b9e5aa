#include "posix/posix_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#include "console/program_end.hpp"
#include "posix/termination_signals.hpp"

namespace vantaris {

namespace {

using Fault = PosixFiles::Fault;
using Step = PosixFiles::Step;

// The game's operation and step for each system step.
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

// Ends the file work when a stop signal waits, held back, to be delivered:
// a signal the process ignores does not count.
void stopIfSignalled() {
    sigset_t pending;
    if (sigpending(&pending) != 0) return;
    for (int signo : kTerminationSignals) {
        if (sigismember(&pending, signo) != 1) continue;
        struct sigaction action {};
        sigaction(signo, nullptr, &action);
        if (action.sa_handler != SIG_IGN) throw ProgramEnd{Ending::Interrupted};
    }
}

// Runs one system call, or fails it with the injected error: either way a
// failure is a negative result with errno set. A stop signal that has come
// ends the work before the call.
template <typename Call>
auto attempt(const std::optional<Fault>& fault, Step step, Call call) -> decltype(call()) {
    if (fault && fault->step == step && fault->signal != 0) std::raise(fault->signal);
    stopIfSignalled();
    if (fault && fault->step == step && fault->signal == 0) {
        errno = fault->systemError;
        return -1;
    }
    return call();
}

// While a file is replaced: the stop signals are held back, so that one
// ends the replacement between two steps (its temporary file removed) and
// is delivered only afterwards; and SIGXFSZ is ignored, so that a file
// grown past the size limit fails its write with EFBIG.
class ReplacementSignals {
public:
    ReplacementSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (int signo : kTerminationSignals) sigaddset(&held, signo);
        sigprocmask(SIG_BLOCK, &held, &mask_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &fileSize_);
    }
    ~ReplacementSignals() {
        sigaction(SIGXFSZ, &fileSize_, nullptr);
        sigprocmask(SIG_SETMASK, &mask_, nullptr);
    }
    ReplacementSignals(const ReplacementSignals&) = delete;
    ReplacementSignals& operator=(const ReplacementSignals&) = delete;

private:
    sigset_t mask_{};
    struct sigaction fileSize_ {};
};

[[noreturn]] void fail(Step step, int systemError, bool reading) {
    throw errorAt(step, fileErrorNumber(systemError, reading));
}

class PosixInputFile : public InputFile {
public:
    PosixInputFile(int descriptor, std::optional<Fault> fault) : descriptor_(descriptor), fault_(fault) {}
    ~PosixInputFile() override { ::close(descriptor_); }
    PosixInputFile(const PosixInputFile&) = delete;
    PosixInputFile& operator=(const PosixInputFile&) = delete;

    // Past the read limit the file has ended.
    std::size_t read(char* buffer, std::size_t size) override {
        size = std::min(size, left_);
        if (size == 0) return 0;
        for (;;) {
            const ssize_t count = attempt(fault_, Step::Read, [&] { return ::read(descriptor_, buffer, size); });
            if (count >= 0) {
                left_ -= static_cast<std::size_t>(count);
                return static_cast<std::size_t>(count);
            }
            if (errno != EINTR) fail(Step::Read, errno, true);
        }
    }

private:
    int descriptor_;
    std::optional<Fault> fault_;
    std::size_t left_ = PosixFiles::kReadLimit;
};

// The new file while it is being written; removed again unless it was
// renamed into place.
class TemporaryFile {
public:
    TemporaryFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
    ~TemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!placed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    int descriptor() const { return descriptor_; }
    // Hands the descriptor over to be closed by the caller.
    int release() { return std::exchange(descriptor_, -1); }
    void placed() { placed_ = true; }

private:
    std::string path_;
    int descriptor_;
    bool placed_ = false;
};

constexpr int kTemporaryNameTries = 100;

}  // namespace

int fileErrorNumber(int systemError, bool reading) {
    using namespace file_errors;
    switch (systemError) {
        case ENOENT:
            return reading ? kNotFound : kNoSuchPath;
        case ENOTDIR:
            return kNoSuchPath;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        case EROFS:
            return kReadOnly;
        case EACCES:
        case EPERM:
        case EISDIR:
            return kAccessDenied;
        case EMFILE:
        case ENFILE:
            return kTooManyFiles;
        case EIO:
            return kMediumFault;
        default:
            return kDeviceFault;
    }
}

std::string PosixFiles::pathOf(std::string_view name) const {
    std::string path = folder_;
    path += '/';
    path += name;
    return path;
}

std::unique_ptr<InputFile> PosixFiles::openForInput(std::string_view name) {
    const std::string path = pathOf(name);
    // Opening a FIFO or a device without O_NONBLOCK could wait for ever.
    const int descriptor = attempt(fault_, Step::OpenForInput,
                                   [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (descriptor < 0) fail(Step::OpenForInput, errno, true);
    auto file = std::make_unique<PosixInputFile>(descriptor, fault_);
    // Anything but a regular file is refused as reading a folder is.
    struct stat status {};
    if (::fstat(descriptor, &status) < 0) fail(Step::Read, errno, true);
    if (!S_ISREG(status.st_mode)) fail(Step::Read, EISDIR, true);
    return file;
}

void PosixFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::string path = pathOf(name);
    const ReplacementSignals signals;

    // What the name leads to must be one that may be written: a read-only
    // file or a folder of that name is refused as opening it for writing
    // would be. The check opens nothing, so a FIFO's reader or a device is
    // never touched.
    struct stat target {};
    if (attempt(fault_, Step::CheckExisting, [&] { return ::stat(path.c_str(), &target); }) == 0) {
        if (S_ISDIR(target.st_mode)) fail(Step::CheckExisting, EISDIR, false);
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) < 0) fail(Step::CheckExisting, errno, false);
    } else if (errno != ENOENT) {
        fail(Step::CheckExisting, errno, false);
    }
    // The new file gets the permission bits of the file it replaces (not of
    // a link's target: the link itself is replaced).
    struct stat entry {};
    const bool keepMode = ::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);

    // The temporary file's name is the file's own with this process and a
    // counter added, and is only ever created new.
    std::optional<TemporaryFile> temporary;
    for (int attemptNumber = 1; !temporary; ++attemptNumber) {
        std::string temporaryPath =
            path + '.' + std::to_string(::getpid()) + '.' + std::to_string(attemptNumber) + ".tmp";
        const int descriptor = attempt(fault_, Step::CreateTemporary, [&] {
            return ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        });
        if (descriptor >= 0) {
            temporary.emplace(std::move(temporaryPath), descriptor);
            if (keepMode && ::fchmod(descriptor, entry.st_mode & 0777) < 0) fail(Step::CreateTemporary, errno, false);
        } else if (errno != EEXIST || attemptNumber == kTemporaryNameTries) {
            fail(Step::CreateTemporary, errno, false);
        }
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = attempt(fault_, Step::Write, [&] {
            return ::write(temporary->descriptor(), bytes.data() + written, bytes.size() - written);
        });
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(Step::Write, errno, false);
        if (count == 0) fail(Step::Write, ENOSPC, false);  // nothing more taken: the disk is full
        written += static_cast<std::size_t>(count);
    }

    if (attempt(fault_, Step::Flush, [&] { return ::fsync(temporary->descriptor()); }) < 0) {
        fail(Step::Flush, errno, false);
    }
    // The descriptor is gone after close whatever it reports; the seam can
    // only overrule the result.
    const int closed = ::close(temporary->release());
    if (attempt(fault_, Step::Close, [closed] { return closed; }) < 0) fail(Step::Close, errno, false);

    if (attempt(fault_, Step::Rename, [&] { return std::rename(temporary->path().c_str(), path.c_str()); }) < 0) {
        fail(Step::Rename, errno, false);
    }
    temporary->placed();
    syncFolder();
}

// Makes the rename itself last. The new file is in place by now, so a folder
// that cannot be synced (some file systems refuse) is not reported as a
// failed save.
void PosixFiles::syncFolder() const {
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace vantaris
