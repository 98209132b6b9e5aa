#include "posix/posix_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <utility>

#include "console/file_replacement.hpp"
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

namespace {

// The steps of a replacement through the system calls.
class PosixReplacement : public ReplacementSteps {
public:
    PosixReplacement(std::string path, SystemCalls& calls) : path_(std::move(path)), calls_(calls) {}

    void stopIfAsked() override { stopIfSignalled(); }

    // A folder of that name, or a read-only file, is refused as opening it
    // for writing would be. A symbolic link is itself replaced, so what it
    // leads to is neither checked nor touched. The check opens nothing, so a
    // FIFO's reader or a device is never disturbed.
    int checkExisting() override {
        if (calls_.lstat(path_.c_str(), &entry_) < 0) return errno == ENOENT ? 0 : writeError(errno);
        if (S_ISDIR(entry_.st_mode)) return writeError(EISDIR);
        if (!S_ISLNK(entry_.st_mode) && calls_.accessForWriting(path_.c_str()) < 0) return writeError(errno);
        // The new file gets the permission bits of the file it replaces; a
        // link has none of its own to pass on.
        keepMode_ = S_ISREG(entry_.st_mode);
        return 0;
    }

    // The temporary file's name is the file's own with this process and the
    // attempt's number added.
    int createTemporary(int attempt) override {
        temporaryPath_ = path_ + '.' + std::to_string(::getpid()) + '.' + std::to_string(attempt) + ".tmp";
        descriptor_ = calls_.open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor_ < 0) return errno == EEXIST ? kNameTaken : writeError(errno);
        created_ = true;
        if (keepMode_ && calls_.fchmod(descriptor_, entry_.st_mode & 0777) < 0) return writeError(errno);
        return 0;
    }

    int write(std::string_view bytes, std::size_t& count) override {
        for (;;) {
            const ssize_t taken = calls_.write(descriptor_, bytes.data(), bytes.size());
            if (taken >= 0) {
                count = static_cast<std::size_t>(taken);
                return 0;
            }
            if (errno != EINTR) return writeError(errno);
            stopIfSignalled();
        }
    }

    int flush() override { return calls_.fsync(descriptor_) < 0 ? writeError(errno) : 0; }

    int close() override { return calls_.close(std::exchange(descriptor_, -1)) < 0 ? writeError(errno) : 0; }

    int rename() override { return calls_.rename(temporaryPath_.c_str(), path_.c_str()) < 0 ? writeError(errno) : 0; }

    void discard() noexcept override {
        if (descriptor_ >= 0) calls_.close(std::exchange(descriptor_, -1));
        if (created_) calls_.unlink(temporaryPath_.c_str());
    }

private:
    static int writeError(int systemError) { return fileErrorNumber(systemError, false); }

    std::string path_;
    SystemCalls& calls_;
    struct stat entry_ {};
    bool keepMode_ = false;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool created_ = false;
};

}  // namespace

void PosixFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const ReplacementSignals signals;
    PosixReplacement steps(pathOf(name), calls_);
    replaceBySteps(steps, bytes);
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
