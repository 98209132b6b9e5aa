#pragma once

#include <string>
#include <string_view>

#include "console/keys.hpp"
#include "console/screen.hpp"

namespace vantaris {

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

private:
    std::string readLine(std::string_view prompt);

    Screen screen_;
    KeySource& keys_;
};

}  // namespace vantaris
