#include "terminal/terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "frontend/front_end.hpp"
#include "plain/plain.hpp"
#include "terminal/terminal_view.hpp"

#define NCURSES_NOMACROS
#include <curses.h>

namespace vantaris {

namespace {

constexpr int kEscapeDelayMilliseconds = 25;
constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t stopSignal = 0;

void noteStopSignal(int signo) { stopSignal = signo; }

// Turns the stop signals into a flag that the key source reads. They, and
// the resize signal ncurses listens for, are held back except while the key
// source waits for input, so none can arrive between a look at the flag and
// the wait that follows it. A signal ignored from the start (nohup) stays
// ignored.
class SignalWatch {
public:
    SignalWatch() {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            sigaction(kStopSignals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler == SIG_IGN) continue;
            struct sigaction note {};
            note.sa_handler = noteStopSignal;
            sigemptyset(&note.sa_mask);
            sigaction(kStopSignals[i], &note, nullptr);
            watched_[i] = true;
        }
        sigset_t held;
        sigemptyset(&held);
        for (int signo : kStopSignals) sigaddset(&held, signo);
        sigaddset(&held, SIGWINCH);
        sigprocmask(SIG_BLOCK, &held, &waitMask_);
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    ~SignalWatch() {
        // A signal still held back lands in the flag, not in the default action.
        sigprocmask(SIG_SETMASK, &waitMask_, nullptr);
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (watched_[i]) sigaction(kStopSignals[i], &previous_[i], nullptr);
        }
    }

    // The signal mask to wait for input with: the one the program started with.
    const sigset_t& waitMask() const { return waitMask_; }

    // The stop signal that has come, delivered or still held back; 0 if none.
    int arrived() const {
        if (stopSignal != 0) return stopSignal;
        sigset_t pending;
        sigpending(&pending);
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (watched_[i] && sigismember(&pending, kStopSignals[i]) == 1) return kStopSignals[i];
        }
        return 0;
    }

private:
    std::array<struct sigaction, kStopSignals.size()> previous_{};
    std::array<bool, kStopSignals.size()> watched_{};
    sigset_t waitMask_{};
};

// The keyboard of the terminal; each time the game waits for a key it first
// brings the terminal up to date with the game's screen.
class CursesKeys : public KeySource {
public:
    explicit CursesKeys(const SignalWatch& signals) : signals_(signals) {}

    // The screen to show; the console that owns it comes after its keys.
    void show(const Screen& screen) { screen_ = &screen; }

    // The stop signal that ended the game; 0 if none did.
    int stopSignal() const { return stopSignal_; }

    std::optional<int> nextKey() override {
        draw();
        for (;;) {
            const auto code = readCode();
            if (!code) return std::nullopt;
            if (*code == KEY_RESIZE) {
                clear();  // the terminal may hold leftovers of its own after a resize
                draw();
                continue;
            }
            // While the notice stands the player cannot see what they type.
            if (tooSmall_) continue;
            return keyFromCurses(*code);
        }
    }

private:
    void draw() {
        if (!terminalFits(LINES, COLS)) {
            drawNotice();
            return;
        }
        if (tooSmall_) erase();
        tooSmall_ = false;
        const int rows = std::min(LINES, kScreenRows);
        for (int row = 1; row <= rows; ++row) {
            const std::string text = shownRow(*screen_, row);
            std::array<chtype, kScreenColumns> cells{};
            std::transform(text.begin(), text.end(), cells.begin(),
                           [](char ch) { return static_cast<chtype>(static_cast<unsigned char>(ch)); });
            // Unlike addstr this neither wraps nor scrolls, even in the bottom right corner.
            mvaddchnstr(row - 1, 0, cells.data(), kScreenColumns);
        }
        curs_set(1);
        move(std::min(screen_->cursorRow(), rows) - 1, screen_->cursorColumn() - 1);
        refresh();
    }

    void drawNotice() {
        erase();
        const auto notice = smallTerminalNotice(LINES, COLS);
        for (std::size_t i = 0; i < notice.size(); ++i) mvaddstr(static_cast<int>(i), 0, notice[i].c_str());
        curs_set(0);
        move(0, 0);
        refresh();
        tooSmall_ = true;
    }

    // The next code from ncurses, waiting as long as it takes; nothing once
    // the terminal has gone. Throws the program's end when a stop signal came.
    std::optional<int> readCode() {
        bool inputWasReady = false;
        for (;;) {
            if (const int signo = signals_.arrived()) {
                stopSignal_ = signo;
                throw ProgramEnd{Ending::Interrupted};
            }
            const int code = getch();
            if (code != ERR) return code;
            // The terminal reported input, yet there was none: it has hung up.
            if (inputWasReady) return std::nullopt;
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const int ready = ppoll(&input, 1, nullptr, &signals_.waitMask());
            if (ready < 0 && errno != EINTR) return std::nullopt;
            inputWasReady = ready > 0;
        }
    }

    const SignalWatch& signals_;
    const Screen* screen_ = nullptr;
    bool tooSmall_ = false;
    int stopSignal_ = 0;
};

// The ncurses session. However the game ends, it gives the terminal back in
// the modes it had and writes the game's last rows on it again: ncurses
// draws on the alternate screen, which goes away when it ends.
class CursesSession {
public:
    CursesSession(SCREEN* terminal, const Screen& screen) : terminal_(terminal), screen_(screen) {
        cbreak();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        set_escdelay(kEscapeDelayMilliseconds);
    }
    CursesSession(const CursesSession&) = delete;
    CursesSession& operator=(const CursesSession&) = delete;

    ~CursesSession() {
        endwin();
        delscreen(terminal_);
        for (const std::string& row : rowsLeftOnExit(screen_)) {
            std::fputs(row.c_str(), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
    }

private:
    SCREEN* terminal_;
    const Screen& screen_;
};

// Whether the terminal ncurses just set up can move its cursor anywhere;
// a "dumb" one cannot draw the screen.
bool canPlaceCursor() {
    const char* move = tigetstr("cup");
    return move != nullptr && move != reinterpret_cast<const char*>(-1);
}

}  // namespace

int runTerminal(FileLayer& files, TranscriptFile* log) {
    {
        // Watching the signals before ncurses starts keeps it from putting its own handlers on them.
        SignalWatch signals;
        CursesKeys keys(signals);
        FlushedBeforeWait waits(keys, log);
        Console console(waits);
        keys.show(console.screen());
        if (log) console.screen().setListener(&log->listener());
        // ncurses puts its own handler on SIGTSTP; plain mode must not inherit it.
        struct sigaction stopBefore {};
        sigaction(SIGTSTP, nullptr, &stopBefore);
        if (SCREEN* terminal = newterm(nullptr, stdout, stdin)) {
            if (canPlaceCursor()) {
                const CursesSession session(terminal, console.screen());
                const Ending how = runGame(console, files);
                if (log) log->finish();
                return exitStatus(how, keys.stopSignal());
            }
            endwin();
            delscreen(terminal);
            sigaction(SIGTSTP, &stopBefore, nullptr);
        }
    }
    // An unknown terminal, or one that cannot place its cursor, gets the transcript.
    return runPlain(stdin, stdout, files, log);
}

}  // namespace vantaris
