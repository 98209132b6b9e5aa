#include "winconsole/winconsole.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "common/flushed_before_wait.hpp"
#include "common/front_end.hpp"
#include "common/screen_view.hpp"
#include "console/console.hpp"
#include "windows/console_events.hpp"
#include "windows/console_input.hpp"
#include "windows/control_handler.hpp"

namespace vantaris {

namespace {

// How often the wait for a key looks at the window's size.
constexpr DWORD kSizeCheckMilliseconds = 250;

// Set by the control handler, on its own thread, to wake the wait for a key.
HANDLE stopWakes = nullptr;

void wakeOnStop(int) {
    if (stopWakes != nullptr) ::SetEvent(stopWakes);
}

// The visible part of the console's buffer, in the buffer's coordinates.
struct Window {
    SHORT left = 0;
    SHORT top = 0;
    int rows = 0;
    int columns = 0;
    WORD attributes = 0;
    bool operator==(const Window&) const = default;
};

Window windowOf(HANDLE output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(output, &info) == 0) return {};
    return {info.srWindow.Left, info.srWindow.Top, info.srWindow.Bottom - info.srWindow.Top + 1,
            info.srWindow.Right - info.srWindow.Left + 1, info.wAttributes};
}

// Writes `rows` as cells at the window's top left, each cut or padded to
// `width`, and `blankRows` rows of blanks below them.
void writeRows(HANDLE output, const Window& window, const std::vector<std::string>& rows, int width, int blankRows) {
    const int height = static_cast<int>(rows.size()) + blankRows;
    if (width <= 0 || height <= 0) return;
    std::vector<CHAR_INFO> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const std::string text = row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : "";
        for (int column = 0; column < width; ++column) {
            const auto at = static_cast<std::size_t>(column);
            CHAR_INFO& cell = cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + at];
            cell.Char.UnicodeChar = at < text.size() ? static_cast<WCHAR>(static_cast<unsigned char>(text[at])) : L' ';
            cell.Attributes = window.attributes;
        }
    }
    SMALL_RECT region{window.left, window.top, static_cast<SHORT>(window.left + width - 1),
                      static_cast<SHORT>(window.top + height - 1)};
    ::WriteConsoleOutputW(output, cells.data(), {static_cast<SHORT>(width), static_cast<SHORT>(height)}, {0, 0},
                          &region);
}

void showCursor(HANDLE output, bool shown) {
    CONSOLE_CURSOR_INFO cursor{};
    if (::GetConsoleCursorInfo(output, &cursor) == 0) return;
    cursor.bVisible = shown ? TRUE : FALSE;
    ::SetConsoleCursorInfo(output, &cursor);
}

// The keyboard of the console; each time the game waits for a key it first
// brings the window up to date with the game's screen, at the window's size
// as it is then.
class ConsoleKeys : public KeySource {
public:
    ConsoleKeys(HANDLE input, HANDLE output) : input_(input), output_(output) {}

    void show(const Screen& screen) { screen_ = &screen; }

    std::optional<int> nextKey() override {
        draw();
        while (pending_.empty()) {
            const std::array<HANDLE, 2> waits{stopWakes, input_};
            const DWORD woken =
                ::WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, kSizeCheckMilliseconds);
            if (stops::arrived() != 0) throw ProgramEnd{Ending::Interrupted};
            if (woken == WAIT_TIMEOUT) {
                // Not every console reports a new window size as an event.
                if (windowOf(output_) != drawnFor_) draw();
                continue;
            }
            if (woken != WAIT_OBJECT_0 + 1) return std::nullopt;
            if (!readEvents()) return std::nullopt;
        }
        const int key = pending_.front();
        pending_.pop_front();
        return key;
    }

    // Leaves the game's last rows on the window, the rest of the block it
    // drew blank, and the cursor at the start of the row below them.
    void leave() {
        const Window window = windowOf(output_);
        const std::vector<std::string> rows = rowsLeftOnExit(*screen_);
        const int drawnRows = std::clamp(window.rows, 0, kScreenRows);
        writeRows(output_, window, rows, std::min(window.columns, kScreenColumns),
                  std::max(drawnRows - static_cast<int>(rows.size()), 0));
        ::SetConsoleCursorPosition(output_, {window.left, static_cast<SHORT>(window.top + rows.size())});
        showCursor(output_, true);
    }

private:
    // Takes the events that are there; keys to pending_, a new size drawn.
    // False once the console's input cannot be read.
    bool readEvents() {
        std::array<INPUT_RECORD, 64> records{};
        DWORD count = 0;
        if (::ReadConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &count) == 0) return false;
        bool resized = false;
        for (DWORD i = 0; i < count; ++i) {
            const INPUT_RECORD& record = records[i];
            if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) resized = true;
            if (record.EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
            const auto key = keyFromConsole(consoleKeyOf(event));
            // While the notice stands the player cannot see what they type.
            if (!key || tooSmall_) continue;
            pending_.insert(pending_.end(), std::max<WORD>(event.wRepeatCount, 1), *key);
        }
        if (resized) draw();
        return true;
    }

    void draw() {
        const Window window = windowOf(output_);
        const Frame frame = frameFor(*screen_, window.rows, window.columns);
        // A new size, or the notice coming or going, may leave cells of what
        // was shown before anywhere in the window.
        if (window != drawnFor_ || frame.notice != tooSmall_) {
            writeRows(output_, window, {}, window.columns, window.rows);
            drawnFor_ = window;
        }
        tooSmall_ = frame.notice;
        if (frame.notice) {
            writeRows(output_, window, frame.rows, window.columns, 0);
            showCursor(output_, false);
            ::SetConsoleCursorPosition(output_, {window.left, window.top});
            return;
        }
        writeRows(output_, window, frame.rows, kScreenColumns, 0);
        ::SetConsoleCursorPosition(output_, {static_cast<SHORT>(window.left + frame.cursorColumn),
                                             static_cast<SHORT>(window.top + frame.cursorRow)});
        showCursor(output_, true);
    }

    HANDLE input_;
    HANDLE output_;
    const Screen* screen_ = nullptr;
    std::deque<int> pending_;
    Window drawnFor_;
    bool tooSmall_ = false;
};

// The console's input mode and cursor for the game, given back however the
// game ends.
class ConsoleSession {
public:
    ConsoleSession(HANDLE input, HANDLE output, DWORD usualMode)
        : input_(input), output_(output), usualMode_(usualMode) {
        ::GetConsoleCursorInfo(output_, &usualCursor_);
        // Ctrl-C stays a control event; a new window size comes as an event.
        ::SetConsoleMode(input_, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT);
    }
    ~ConsoleSession() {
        ::SetConsoleMode(input_, usualMode_);
        usualCursor_.bVisible = TRUE;
        ::SetConsoleCursorInfo(output_, &usualCursor_);
    }
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    HANDLE input_;
    HANDLE output_;
    DWORD usualMode_;
    CONSOLE_CURSOR_INFO usualCursor_{};
};

}  // namespace

std::optional<int> runConsole(FileLayer& files, TranscriptFile* log) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    if (::GetConsoleMode(input, &inputMode) == 0 || ::GetConsoleMode(output, &outputMode) == 0) return std::nullopt;
    stopWakes = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (stopWakes == nullptr) return std::nullopt;
    Ending how = Ending::Stopped;
    {
        const ControlHandler handler(wakeOnStop);
        const ConsoleSession session(input, output, inputMode);
        ConsoleKeys keys(input, output);
        FlushedBeforeWait waits(keys, log);
        Console console(waits);
        keys.show(console.screen());
        if (log) console.screen().setListener(&log->listener());
        how = runGame(console, files);
        if (log) log->finish();
        keys.leave();
    }
    ::CloseHandle(stopWakes);
    stopWakes = nullptr;
    // A stop may also have ended the game during file work.
    return exitStatus(how, stops::arrived());
}

}  // namespace vantaris
