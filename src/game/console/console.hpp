#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/keys.hpp"
#include "console/screen.hpp"

namespace vantaris {

// The longest line the line editor takes; printable keys past it do nothing.
inline constexpr std::size_t kLineLimit = 255;
// What inputValue() shows after its prompt.
inline constexpr std::string_view kPromptMark = "? ";

// Follows the line editor for a front end that keeps or shows the typed line
// apart from the screen.
class LineWatcher {
public:
    virtual ~LineWatcher() = default;
    // A line is asked for after `prompt`, as shown (inputValue's mark included).
    virtual void lineAsked(std::string_view prompt) = 0;
    // The editor took `key`; `changed` says whether the line changed, which
    // Enter, ending it, always does.
    virtual void keyTaken(int key, bool changed) = 0;
};

// The game's view of the text console: the emulated screen and the keyboard,
// with the line editor that reads typed lines.
class Console {
public:
    explicit Console(KeySource& keys) : keys_(keys) {}

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Puts the screen into its 80x25 layout, blank, cursor at the top left.
    void setUpConsole();
    // Makes sure row 25, where a function-key line could stand, is blank.
    void hideKeyLine() { screen_.blankRow(kScreenRows); }
    void clearScreen() { screen_.clearScreen(); }
    void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
    int cursorColumn() const { return screen_.cursorColumn(); }
    void printText(std::string_view text) { screen_.printText(text); }
    void endLine() { screen_.endLine(); }
    // One message line: the text, then the line end.
    void printLine(std::string_view text) {
        printText(text);
        endLine();
    }

    // Shows the prompt and "? ", reads a line and returns its value: leading
    // blanks skipped, cut at the first comma, letter case kept.
    std::string inputValue(std::string_view prompt);
    // Shows the prompt and returns the whole typed line.
    std::string inputLine(std::string_view prompt);

    void setLineWatcher(LineWatcher* watcher) { watcher_ = watcher; }
    // The line being typed; after Enter, the line entered, until the next.
    const std::string& typedLine() const { return line_; }

private:
    std::string readLine(std::string_view prompt);
    bool edit(int code);

    Screen screen_;
    KeySource& keys_;
    LineWatcher* watcher_ = nullptr;
    std::string line_;
};

}  // namespace vantaris
