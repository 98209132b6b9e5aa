#include "terminal/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/byte_keys.hpp"
#include "common/game_session.hpp"
#include "posix/termination_signals.hpp"
#include "terminal/screen_painter.hpp"
#include "terminal/terminal_view.hpp"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace vantaris {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t suspendAsked = 0;  // SIGTSTP came, and no SIGCONT since
volatile std::sig_atomic_t resumed = 0;       // SIGCONT came
volatile std::sig_atomic_t resized = 0;       // SIGWINCH came

void noteStopSignal(int signo) { stopSignal = signo; }
void noteSuspend(int) { suspendAsked = 1; }
void noteResume(int) {
    suspendAsked = 0;
    resumed = 1;
}
void noteResize(int) { resized = 1; }

// Every signal the terminal front end cares about, in the order they are
// set up: the stop signals, suspend and resume, and the resize signal.
struct WatchedSignal {
    int signo;
    void (*handler)(int);
    bool unlessIgnored;  // a signal ignored from the start (nohup) stays ignored
};
constexpr auto kWatched = [] {
    std::array<WatchedSignal, kTerminationSignals.size() + 3> watched{};
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        watched[i] = {kTerminationSignals[i], noteStopSignal, true};
    watched[kTerminationSignals.size()] = {SIGTSTP, noteSuspend, true};
    watched[kTerminationSignals.size() + 1] = {SIGCONT, noteResume, false};
    watched[kTerminationSignals.size() + 2] = {SIGWINCH, noteResize, false};
    return watched;
}();

// Turns the signals into flags that the key source reads. They are held back
// except while the key source waits for input, so none can arrive between a
// look at the flags and the wait that follows it, and none interrupts the
// game or ncurses half way. Installed before ncurses starts, they keep it
// from putting handlers of its own on any of them (it takes only signals
// left at their default action).
class SignalWatch {
public:
    SignalWatch() {
        sigset_t held;
        sigemptyset(&held);
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            sigaction(kWatched[i].signo, nullptr, &previous_[i]);
            if (kWatched[i].unlessIgnored && previous_[i].sa_handler == SIG_IGN) continue;
            struct sigaction note {};
            note.sa_handler = kWatched[i].handler;
            sigemptyset(&note.sa_mask);
            sigaction(kWatched[i].signo, &note, nullptr);
            watched_[i] = true;
            sigaddset(&held, kWatched[i].signo);
        }
        sigprocmask(SIG_BLOCK, &held, &waitMask_);
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    ~SignalWatch() {
        // A signal still held back lands in a flag, not in the default action.
        sigprocmask(SIG_SETMASK, &waitMask_, nullptr);
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            if (watched_[i]) sigaction(kWatched[i].signo, &previous_[i], nullptr);
        }
    }

    // The signal mask to wait for input with: the one the program started with.
    const sigset_t& waitMask() const { return waitMask_; }

    // The stop signal that has come, delivered or still held back; 0 if none.
    int arrived() const {
        if (stopSignal != 0) return stopSignal;
        sigset_t pending;
        sigpending(&pending);
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            if (watched_[i] && kWatched[i].handler == noteStopSignal && sigismember(&pending, kWatched[i].signo) == 1) {
                return kWatched[i].signo;
            }
        }
        return 0;
    }

    // Stops the process as SIGTSTP's default action does, until SIGCONT;
    // not at all when SIGCONT has come already, held back.
    void stopProcess() const {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGCONT) == 1) return;
        struct sigaction byDefault {
        }, ours{};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        sigaction(SIGTSTP, &byDefault, &ours);
        sigset_t suspend;
        sigemptyset(&suspend);
        sigaddset(&suspend, SIGTSTP);
        std::raise(SIGTSTP);
        // Delivered here: the process stops, and goes on from here when continued.
        sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
        sigprocmask(SIG_BLOCK, &suspend, nullptr);
        sigaction(SIGTSTP, &ours, nullptr);
    }

private:
    std::array<struct sigaction, kWatched.size()> previous_{};
    std::array<bool, kWatched.size()> watched_{};
    sigset_t waitMask_{};
};

// Takes a flag that a signal handler set.
bool take(volatile std::sig_atomic_t& flag) {
    if (flag == 0) return false;
    flag = 0;
    return true;
}

// What a look at standard input for ourselves finds.
enum class Probe { Nothing, Byte, HungUp };

// Reads one byte of standard input without waiting: a read of 0 or EIO is
// a terminal that has hung up; nothing there is just that.
Probe probeInput(int& byte) {
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0) return Probe::HungUp;
    fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    unsigned char got = 0;
    const ssize_t count = read(STDIN_FILENO, &got, 1);
    const int error = errno;
    fcntl(STDIN_FILENO, F_SETFL, flags);
    if (count == 1) {
        byte = got;
        return Probe::Byte;
    }
    if (count == 0 || error == EIO) return Probe::HungUp;
    return Probe::Nothing;
}

// The ncurses standard screen as the painter's canvas.
class CursesCanvas : public RowCanvas {
public:
    void putCells(int row, int column, std::string_view text) override {
        std::array<chtype, kScreenColumns> cells{};
        std::transform(text.begin(), text.end(), cells.begin(),
                       [](char ch) { return static_cast<chtype>(static_cast<unsigned char>(ch)); });
        // Unlike addstr this neither wraps nor scrolls, even in the bottom right corner.
        mvaddchnstr(row - 1, column - 1, cells.data(), static_cast<int>(text.size()));
    }
    void placeCursor(int row, int column) override { move(row - 1, column - 1); }
    void show() override { refresh(); }
};

// The keyboard of the terminal; each time the game waits for a key it first
// brings the terminal up to date with the game's screen.
class CursesKeys : public KeySource {
public:
    explicit CursesKeys(const SignalWatch& signals) : signals_(signals) {}

    // The screen to show; the console that owns it comes after its keys.
    void show(const Screen& screen) { screen_ = &screen; }

    std::optional<int> nextKey() override {
        draw();
        for (;;) {
            const auto code = readCode();
            if (!code) return std::nullopt;
            // ncurses reports the resize that followSize() told it of; it has been drawn.
            if (*code == KEY_RESIZE) continue;
            // While the notice stands the player cannot see what they type.
            if (tooSmall_) continue;
            if (*code == keys::kEscape) return afterEscape();
            if (isModifiedLeft(*code)) return keys::kLeftArrow;
            return keyFromCurses(*code);
        }
    }

private:
    // A left arrow with Shift, Alt or Ctrl held, as the terminal's
    // description names it (kLFT3 to kLFT8 are ncurses' own extended names).
    static bool isModifiedLeft(int code) {
        if (code == KEY_SLEFT) return true;
        if (code < KEY_MIN) return false;
        const char* name = keyname(code);
        return name != nullptr && std::string_view(name).starts_with("kLFT");
    }

    // ESC as ncurses hands it over: the Esc key, or the first byte of a key
    // the terminal's description does not name, whose other bytes ncurses
    // holds and gives at once. As in plain mode, ESC [ with parameter bytes
    // up to a final byte, or ESC O and a final byte, is one key: the left
    // arrow for the final byte D, whatever its modifiers; ESC and a
    // printable byte are Alt and a key. Anything else ncurses had is left
    // for the next key.
    int afterEscape() {
        const int next = getch();  // without waiting
        if (next == ERR) return keys::kEscape;
        if (next == '[' || next == 'O') {
            for (int byte = getch(); byte != ERR; byte = getch()) {
                if (next == '[' && byte >= 0x20 && byte < 0x40) continue;
                if (byte >= 0x40 && byte <= 0x7E) return byte == 'D' ? keys::kLeftArrow : keys::kOther;
                ungetch(byte);
                break;
            }
            return keys::kOther;
        }
        if (keys::isPrintable(next)) return keys::kOther;
        ungetch(next);
        return keys::kEscape;
    }

    void draw() {
        if (!terminalFits(LINES, COLS)) {
            drawNotice();
            return;
        }
        if (tooSmall_ || painter_.forgotten()) {
            if (tooSmall_) erase();
            tooSmall_ = false;
            painter_.forget();
            curs_set(1);
        }
        CursesCanvas canvas;
        painter_.paint(*screen_, std::min(LINES, kScreenRows), canvas);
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
    // the terminal has hung up. Throws the program's end when a stop signal
    // came; suspends, resumes and follows a resize on the way.
    std::optional<int> readCode() {
        bool inputWasReady = false;
        for (;;) {
            takeSignals();
            errno = 0;
            const int code = getch();
            if (code != ERR) return code;
            if (errno == EIO) return std::nullopt;
            if (inputWasReady) {
                // The terminal reported input, yet ncurses found none: it may
                // have been thrown away (Ctrl-Z does that), or the terminal
                // may have gone. Only a read tells.
                int byte = 0;
                switch (probeInput(byte)) {
                    case Probe::HungUp:
                        return std::nullopt;
                    case Probe::Byte:
                        return byte;
                    case Probe::Nothing:
                        break;
                }
            }
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const int ready = ppoll(&input, 1, nullptr, &signals_.waitMask());
            if (ready < 0 && errno != EINTR) return std::nullopt;
            if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return std::nullopt;
            inputWasReady = ready > 0;
        }
    }

    void takeSignals() {
        if (const int signo = signals_.arrived()) stopGame(GameEnd::bySignal(signo));
        bool redraw = false;
        if (take(suspendAsked)) {
            // The terminal goes back to the shell in its own modes while the
            // game is stopped; typed keys not yet read stay unread.
            endwin();
            signals_.stopProcess();
            redraw = true;
        }
        if (take(resumed)) redraw = true;
        if (take(resized) || redraw) redraw = followSize() || redraw;
        if (redraw) {
            clearok(curscr, TRUE);  // whatever the terminal shows now, all of it is drawn again
            painter_.forget();
            draw();
        }
    }

    // Takes the terminal's real size, never one from the environment;
    // whether it changed, and the screen is to be drawn again.
    bool followSize() {
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0 ||
            (size.ws_row == LINES && size.ws_col == COLS)) {
            return false;
        }
        resizeterm(size.ws_row, size.ws_col);
        clear();  // the terminal may hold leftovers of its own after a resize
        painter_.forget();
        return true;
    }

    const SignalWatch& signals_;
    const Screen* screen_ = nullptr;
    ScreenPainter painter_;
    bool tooSmall_ = false;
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
        // In one write: stdout on a terminal is line-buffered and would take one for every row.
        std::string rows;
        for (const std::string& row : rowsLeftOnExit(screen_)) rows += row + '\n';
        std::fflush(stdout);
        for (std::size_t done = 0; done < rows.size();) {
            const ssize_t count = write(STDOUT_FILENO, rows.data() + done, rows.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;  // the terminal has gone; nothing more can be shown
            done += static_cast<std::size_t>(count);
        }
    }

private:
    SCREEN* terminal_;
    const Screen& screen_;
};

// Whether the terminal description ncurses has read can move the cursor
// anywhere; a "dumb" terminal cannot draw the screen.
bool canPlaceCursor() {
    const char* move = tigetstr("cup");
    return move != nullptr && move != reinterpret_cast<const char*>(-1);
}

}  // namespace

std::optional<GameEnd> runTerminal(FileLayer& files, TranscriptFile* log) {
    // The real size of the terminal is the only one that counts: ncurses asks
    // the system for it and never takes LINES and COLUMNS from the environment.
    use_env(FALSE);
    use_tioctl(TRUE);
    // Watching the signals before ncurses starts keeps it from putting its own handlers on them.
    SignalWatch signals;
    // The terminal description is read here, once. An unknown terminal gets
    // no screen. For one that cannot place its cursor, ncurses has only set
    // aside what it sends on starting (the alternate screen and the like):
    // the terminal gets its modes back, and the screen is left unused, as
    // deleting it would send that.
    termios modes{};
    const bool haveModes = tcgetattr(STDOUT_FILENO, &modes) == 0;
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (terminal != nullptr && !canPlaceCursor()) {
        if (haveModes) tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes);
        terminal = nullptr;
    }
    if (terminal == nullptr) {
        // Nothing was drawn or read: the caller plays the game another way,
        // unless a stop signal came meanwhile.
        if (const int signo = signals.arrived()) return GameEnd::bySignal(signo);
        return std::nullopt;
    }
    CursesKeys keys(signals);
    GameSession game(keys, log);
    keys.show(game.screen());
    const CursesSession session(terminal, game.screen());
    // A stop signal may also have ended the game during file work.
    return game.play(files, nullptr, [&signals] { return signals.arrived(); });
}

}  // namespace vantaris
