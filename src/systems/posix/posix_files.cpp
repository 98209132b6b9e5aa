#include "posix/posix_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

#include "console/file_steps.hpp"
#include "console/program_end.hpp"
#include "posix/termination_signals.hpp"

namespace vantaris {

namespace {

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

[[noreturn]] void fail(FileStep step, int systemError, bool reading) {
    throw errorAt(step, fileErrorNumber(systemError, reading));
}

class PosixInputFile : public InputFile {
public:
    PosixInputFile(int descriptor, SystemCalls& calls) : descriptor_(descriptor), calls_(calls) {}
    ~PosixInputFile() override { calls_.close(descriptor_); }
    PosixInputFile(const PosixInputFile&) = delete;
    PosixInputFile& operator=(const PosixInputFile&) = delete;

    // Past the read limit the file has ended.
    std::size_t read(char* buffer, std::size_t size) override {
        size = std::min(size, left_);
        if (size == 0) return 0;
        for (;;) {
            stopIfSignalled();
            const ssize_t count = calls_.read(descriptor_, buffer, size);
            if (count >= 0) {
                left_ -= static_cast<std::size_t>(count);
                return static_cast<std::size_t>(count);
            }
            if (errno != EINTR) fail(FileStep::Read, errno, true);
        }
    }

private:
    int descriptor_;
    SystemCalls& calls_;
    std::size_t left_ = PosixFiles::kReadLimit;
};

// The new file while it is being written; removed again unless it was
// renamed into place.
class TemporaryFile {
public:
    TemporaryFile(std::string path, int descriptor, SystemCalls& calls)
        : path_(std::move(path)), descriptor_(descriptor), calls_(calls) {}
    ~TemporaryFile() {
        if (descriptor_ >= 0) calls_.close(descriptor_);
        if (!placed_) calls_.unlink(path_.c_str());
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
    SystemCalls& calls_;
    bool placed_ = false;
};

constexpr int kTemporaryNameTries = 100;

}  // namespace

SystemCalls& realSystemCalls() {
    static SystemCalls calls;
    return calls;
}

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
    stopIfSignalled();
    const int descriptor = calls_.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (descriptor < 0) fail(FileStep::OpenForInput, errno, true);
    auto file = std::make_unique<PosixInputFile>(descriptor, calls_);
    // Anything but a regular file is refused as reading a folder is.
    struct stat status {};
    if (calls_.fstat(descriptor, &status) < 0) fail(FileStep::Read, errno, true);
    if (!S_ISREG(status.st_mode)) fail(FileStep::Read, EISDIR, true);
    return file;
}

void PosixFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::string path = pathOf(name);
    const ReplacementSignals signals;

    // What the name is must be one that may be replaced: a folder of that
    // name, or a read-only file, is refused as opening it for writing would
    // be. A symbolic link is itself replaced, so what it leads to is neither
    // checked nor touched. The check opens nothing, so a FIFO's reader or a
    // device is never disturbed.
    struct stat entry {};
    stopIfSignalled();
    const bool exists = calls_.lstat(path.c_str(), &entry) == 0;
    if (exists) {
        if (S_ISDIR(entry.st_mode)) fail(FileStep::CheckExisting, EISDIR, false);
        if (!S_ISLNK(entry.st_mode) && calls_.accessForWriting(path.c_str()) < 0) {
            fail(FileStep::CheckExisting, errno, false);
        }
    } else if (errno != ENOENT) {
        fail(FileStep::CheckExisting, errno, false);
    }
    // The new file gets the permission bits of the file it replaces; a link
    // has none of its own to pass on.
    const bool keepMode = exists && S_ISREG(entry.st_mode);

    // The temporary file's name is the file's own with this process and a
    // counter added, and is only ever created new.
    std::optional<TemporaryFile> temporary;
    for (int attemptNumber = 1; !temporary; ++attemptNumber) {
        std::string temporaryPath =
            path + '.' + std::to_string(::getpid()) + '.' + std::to_string(attemptNumber) + ".tmp";
        stopIfSignalled();
        const int descriptor =
            calls_.open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            temporary.emplace(std::move(temporaryPath), descriptor, calls_);
            if (keepMode && calls_.fchmod(descriptor, entry.st_mode & 0777) < 0) {
                fail(FileStep::CreateTemporary, errno, false);
            }
        } else if (errno != EEXIST || attemptNumber == kTemporaryNameTries) {
            fail(FileStep::CreateTemporary, errno, false);
        }
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        stopIfSignalled();
        const ssize_t count = calls_.write(temporary->descriptor(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(FileStep::Write, errno, false);
        if (count == 0) fail(FileStep::Write, ENOSPC, false);  // nothing more taken: the disk is full
        written += static_cast<std::size_t>(count);
    }

    stopIfSignalled();
    if (calls_.fsync(temporary->descriptor()) < 0) fail(FileStep::Flush, errno, false);
    // The descriptor is gone after close whatever it reports.
    stopIfSignalled();
    if (calls_.close(temporary->release()) < 0) fail(FileStep::Close, errno, false);

    stopIfSignalled();
    if (calls_.rename(temporary->path().c_str(), path.c_str()) < 0) fail(FileStep::Rename, errno, false);
    temporary->placed();
    syncFolder();
}

// Makes the rename itself last. The new file is in place by now, so a folder
// that cannot be synced (some file systems refuse) is not reported as a
// failed save.
void PosixFiles::syncFolder() const {
    const int folder = calls_.open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0) return;
    calls_.fsync(folder);
    calls_.close(folder);
}

}  // namespace vantaris
