#include "app/posix_host.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "plain/plain.hpp"
#include "posix/termination_signals.hpp"
#include "save/save_game.hpp"
#include "terminal/terminal.hpp"

namespace vantaris {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The termination signal that came during the wait for a key at the end.
volatile std::sig_atomic_t waitingSignal = 0;
void noteWaitingSignal(int signo) { waitingSignal = signo; }

}  // namespace

void prepareProcess() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lower ones are held by now, so this takes the lowest free number: this one.
        const int held = ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != descriptor) ::close(held);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

int PosixHost::writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return errno != 0 ? errno : EIO;
    return 0;
}

void PosixHost::writeError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::FILE* PosixHost::openTranscript(const std::string& path, int& error) {
    // Without O_NONBLOCK, opening a FIFO that nothing reads would wait for ever.
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = errno;
        return nullptr;
    }
    // Only the opening must not wait: the writes wait for a slow reader.
    const int flags = ::fcntl(descriptor, F_GETFL);
    std::FILE* file = nullptr;
    if (flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0) file = ::fdopen(descriptor, "a");
    if (file == nullptr) {
        error = errno;
        ::close(descriptor);
    }
    return file;
}

bool PosixHost::savedGameNamed() {
    struct stat entry {};
    // Anything but a name known to be free counts as taken, so that nothing
    // of the player's is ever removed.
    return ::lstat(std::string(kSavedGame).c_str(), &entry) == 0 || errno != ENOENT;
}

bool PosixHost::isSavedGame(std::FILE* file) {
    struct stat opened {
    }, saved{};
    return ::fstat(::fileno(file), &opened) == 0 && ::stat(std::string(kSavedGame).c_str(), &saved) == 0 &&
           sameFile(opened, saved);
}

void PosixHost::removeSavedGame() { ::unlink(std::string(kSavedGame).c_str()); }

bool PosixHost::onTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

std::optional<GameEnd> PosixHost::runTerminal(TranscriptFile* log) { return vantaris::runTerminal(files_, log); }

GameEnd PosixHost::runPlain(TranscriptFile* log) { return vantaris::runPlain(stdin, stdout, files_, log); }

// Any key will do, Ctrl-C and Ctrl-Z among them (the terminal sends no
// signal for them meanwhile), and only one typed after the prompt: what was
// typed before, and the rest of a key's sequence, are thrown away. A
// termination signal ends the wait at once: it is held back but while the
// wait looks for the key, and noted by a handler of this wait's own.
int PosixHost::waitForKey(std::string_view prompt) {
    writeOut(prompt);
    sigset_t held;
    sigset_t previous;
    sigemptyset(&held);
    for (const int signo : kTerminationSignals) sigaddset(&held, signo);
    ::sigprocmask(SIG_BLOCK, &held, &previous);
    waitingSignal = 0;
    std::array<struct sigaction, kTerminationSignals.size()> before{};
    std::array<bool, kTerminationSignals.size()> noted{};
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        ::sigaction(kTerminationSignals[i], nullptr, &before[i]);
        // A signal ignored from the start (nohup) stays ignored.
        if (before[i].sa_handler == SIG_IGN) continue;
        struct sigaction note {};
        note.sa_handler = noteWaitingSignal;
        sigemptyset(&note.sa_mask);
        ::sigaction(kTerminationSignals[i], &note, nullptr);
        noted[i] = true;
    }
    termios usual{};
    if (::tcgetattr(STDIN_FILENO, &usual) == 0) {
        termios waiting = usual;
        waiting.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
        waiting.c_cc[VMIN] = 1;
        waiting.c_cc[VTIME] = 0;
        if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &waiting) == 0) {
            while (waitingSignal == 0) {
                pollfd input{STDIN_FILENO, POLLIN, 0};
                const int ready = ::ppoll(&input, 1, nullptr, &previous);
                if (ready < 0 && errno == EINTR) continue;
                unsigned char byte = 0;
                // A key, or a terminal that has gone: either ends the wait.
                if (ready < 0 || ::read(STDIN_FILENO, &byte, 1) >= 0 || errno != EINTR) break;
            }
        }
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);
    }
    writeOut("\n");
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        if (noted[i]) ::sigaction(kTerminationSignals[i], &before[i], nullptr);
    }
    const int signo = waitingSignal;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return signo;
}

}  // namespace vantaris
