#include "plain/tty_line.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

#include "posix/termination_signals.hpp"

namespace vantaris {

namespace {

// The signals whose default action ends the process: the terminal gets its
// modes back first.
constexpr std::size_t kWatched = kTerminationSignals.size() + 1;  // and SIGTSTP, last

int terminalFd = -1;
termios usualModes{};
termios gameModes{};
std::array<struct sigaction, kWatched> previousActions{};
std::array<bool, kWatched> watched{};
// Set when the process goes on after a stop: the terminal's line holds
// whatever the shell wrote meanwhile.
volatile std::sig_atomic_t continued = 0;

int signalAt(std::size_t i) { return i < kTerminationSignals.size() ? kTerminationSignals[i] : SIGTSTP; }

void passOn(int signo, siginfo_t* info, void* context);

void watch(std::size_t i) {
    struct sigaction action {};
    action.sa_sigaction = passOn;
    // A read the signal interrupts goes on after it, as it would have with the
    // default action or as the handler before asked; but for a stop, the
    // read returns once the process is continued, so that the row in
    // progress is shown again at once.
    const struct sigaction& previous = previousActions[i];
    const bool restart =
        signalAt(i) != SIGTSTP && (previous.sa_handler == SIG_DFL || (previous.sa_flags & SA_RESTART) != 0);
    action.sa_flags = SA_SIGINFO | (restart ? SA_RESTART : 0);
    sigemptyset(&action.sa_mask);
    sigaction(signalAt(i), &action, nullptr);
}

// Gives the terminal its modes back before the signal's default action, or
// hands the signal to the handler that was there before.
void passOn(int signo, siginfo_t* info, void* context) {
    std::size_t i = 0;
    while (i < kWatched && signalAt(i) != signo) ++i;
    if (i == kWatched) return;
    const struct sigaction& previous = previousActions[i];
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signo, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(signo);
        return;
    }
    tcsetattr(terminalFd, TCSANOW, &usualModes);
    signal(signo, SIG_DFL);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signo);
    // Ends the process here, or stops it until it is continued.
    sigprocmask(SIG_UNBLOCK, &just, nullptr);
    raise(signo);
    sigprocmask(SIG_BLOCK, &just, nullptr);
    watch(i);
    tcsetattr(terminalFd, TCSANOW, &gameModes);
    continued = 1;
}

}  // namespace

TtyLine::TtyLine(int in, int out, Writer write) : write_(std::move(write)) {
    const int fd = in;
    if (!isatty(fd) || !isatty(out) || tcgetattr(fd, &usualModes) != 0) return;
    gameModes = usualModes;
    gameModes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    gameModes.c_cc[VMIN] = 1;
    gameModes.c_cc[VTIME] = 0;
    terminalFd = fd;
    for (std::size_t i = 0; i < kWatched; ++i) {
        sigaction(signalAt(i), nullptr, &previousActions[i]);
        // A signal ignored from the start (nohup) stays ignored.
        watched[i] = previousActions[i].sa_handler != SIG_IGN;
        if (watched[i]) watch(i);
    }
    if (tcsetattr(fd, TCSADRAIN, &gameModes) != 0) return;
    active_ = true;
    out_ = out;
    cursorUp_ = cursorUp(out);
    if (usualModes.c_cc[VEOF] != _POSIX_VDISABLE) endOfFile_ = usualModes.c_cc[VEOF];
}

TtyLine::~TtyLine() {
    // Plain mode has written out everything by now.
    if (terminalFd < 0) return;
    // The handlers first: a stop after the modes came back would set the game's again.
    for (std::size_t i = 0; i < kWatched; ++i) {
        if (watched[i]) sigaction(signalAt(i), &previousActions[i], nullptr);
    }
    if (active_) tcsetattr(terminalFd, TCSADRAIN, &usualModes);
    terminalFd = -1;
}

bool TtyLine::fullWidth() const {
    winsize size{};
    return ::ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col >= kScreenColumns;
}

bool TtyLine::takeContinued() {
    if (continued == 0) return false;
    continued = 0;
    return true;
}

}  // namespace vantaris
