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
#include "common/screen_view.hpp"
#include "terminal/screen_painter.hpp"
#include "terminal/signal_watch.hpp"
#include "terminal/terminal_view.hpp"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace vantaris {

namespace {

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
            if (*code == kRedrawKey) {
                redrawAll();
                continue;
            }
            // While the notice stands the player cannot see what they type.
            if (tooSmall_) continue;
            const int key = keyOf(*code);
            hint_.keyTaken(key);
            return key;
        }
    }

private:
    static int keyOf(int code) {
        if (code == keys::kEscape) return afterEscape();
        if (isModifiedLeft(code)) return keys::kLeftArrow;
        return keyFromCurses(code);
    }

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
    // holds and gives at once. What comes at once decides, as in plain mode
    // on a terminal; a byte after ESC O that is no final byte is left for
    // the next key, as is whatever else ncurses had.
    static int afterEscape() {
        const EscapeKey decoded = decodeEscape(
            [] {
                const int code = getch();  // without waiting
                return code == ERR ? kNothingNow : code;
            },
            Ss3Final::FinalBytesOnly);
        if (decoded.givenBack != kEndOfInput) ungetch(decoded.givenBack);
        return decoded.key.value_or(keys::kOther);
    }

    // Whatever the terminal shows now, all of it is drawn again.
    void redrawAll() {
        clearok(curscr, TRUE);
        painter_.forget();
        draw();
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
        const bool hintChanged = drawHint();
        CursesCanvas canvas;
        if (!painter_.paint(*screen_, std::min(LINES, kScreenRows), canvas) && hintChanged) refresh();
    }

    // Writes or clears the hint below the game's screen when that changes or
    // the whole screen is drawn again; whether it did. The cursor stays
    // where it was.
    bool drawHint() {
        const bool shown = hint_.shownIn(LINES, COLS);
        if (shown == hintShown_ && !(shown && painter_.forgotten())) return false;
        hintShown_ = shown;
        if (LINES <= kScreenRows) return false;  // the row has gone with a resize, and its text with it
        int row = 0;
        int column = 0;
        getyx(stdscr, row, column);
        move(kScreenRows, 0);
        clrtoeol();
        if (shown) addnstr(kFirstHint.data(), static_cast<int>(kFirstHint.size()));
        move(row, column);
        return true;
    }

    void drawNotice() {
        erase();
        const auto notice = smallTerminalNotice(LINES, COLS);
        for (std::size_t i = 0; i < notice.size(); ++i) mvaddstr(static_cast<int>(i), 0, notice[i].c_str());
        curs_set(0);
        move(0, 0);
        refresh();
        tooSmall_ = true;
        hintShown_ = false;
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
        if (SignalWatch::takeSuspend()) {
            // The terminal goes back to the shell in its own modes while the
            // game is stopped; typed keys not yet read stay unread.
            endwin();
            signals_.stopProcess();
            redraw = true;
        }
        if (SignalWatch::takeResume()) redraw = true;
        if (SignalWatch::takeResize() || redraw) redraw = followSize() || redraw;
        if (redraw) redrawAll();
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
    FirstHint hint_;
    bool hintShown_ = false;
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
