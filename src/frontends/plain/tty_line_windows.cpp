#include "plain/tty_line.hpp"

#include <io.h>
#include <windows.h>

#include <utility>

#include "common/exit_status.hpp"
#include "windows/console_events.hpp"
#include "windows/control_handler.hpp"

namespace vantaris {

namespace {

HANDLE consoleInput = INVALID_HANDLE_VALUE;  // while its mode is the game's
DWORD usualMode = 0;

HANDLE handleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

// A stop ends plain mode at once, as a stop signal does on POSIX, once a
// replacement of the saved game is complete or undone: with the console's
// mode given back and the exit status a shell reports for the signal.
void endAtOnce(int number) {
    stops::replacement().lock();
    if (consoleInput != INVALID_HANDLE_VALUE) ::SetConsoleMode(consoleInput, usualMode);
    ::ExitProcess(static_cast<UINT>(kSignalStatusBase + number));
}

}  // namespace

// On a console the input is read key by key (plain/stream_io.hpp), with no
// echo: the console's line editing is off. Ctrl-C stays a control event.
TtyLine::TtyLine(int in, int out, Writer write) : write_(std::move(write)) {
    // Kept for the rest of the process: a stop after the game still ends it
    // with the stop's status, never Windows' own.
    static const ControlHandler stopsEndThePlay(endAtOnce);
    const HANDLE input = handleOf(in);
    DWORD outputMode = 0;
    if (::GetConsoleMode(input, &usualMode) == 0 || ::GetConsoleMode(handleOf(out), &outputMode) == 0) return;
    const DWORD gameMode =
        (usualMode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT)) | ENABLE_PROCESSED_INPUT;
    if (::SetConsoleMode(input, gameMode) == 0) return;
    consoleInput = input;
    active_ = true;
    out_ = out;
}

TtyLine::~TtyLine() {
    if (consoleInput == INVALID_HANDLE_VALUE) return;
    ::SetConsoleMode(consoleInput, usualMode);
    consoleInput = INVALID_HANDLE_VALUE;
}

// A console has no stop and continue of its own.
bool TtyLine::takeContinued() { return false; }

// The console would move its cursor up only on an escape sequence, which not
// every console takes (wine's does not); a wrapped line taken back is shown
// afresh on a new row instead.
std::string TtyLine::cursorUp(int) { return {}; }

bool TtyLine::fullWidth() const {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    return ::GetConsoleScreenBufferInfo(handleOf(out_), &screen) != 0 &&
           screen.srWindow.Right - screen.srWindow.Left + 1 >= kScreenColumns;
}

}  // namespace vantaris
