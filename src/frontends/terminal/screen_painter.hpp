#pragma once

#include <array>
#include <string_view>

#include "console/screen.hpp"

namespace vantaris {

// Where the painter puts what it draws: the ncurses screen in the game, a
// record of the calls in a test.
class RowCanvas {
public:
    virtual ~RowCanvas() = default;
    // Writes `text` (printable characters) on row `row` from `column`, both
    // counted from 1; the canvas's cursor is left where the text begins.
    virtual void putCells(int row, int column, std::string_view text) = 0;
    virtual void placeCursor(int row, int column) = 0;
    // Sends what was put and placed to the terminal.
    virtual void show() = 0;
};

// Keeps what was last drawn of the game's screen, so that each wait hands
// the canvas only the rows that changed since, each from its first changed
// cell to its last, and touches the terminal only when something changed.
class ScreenPainter {
public:
    // Brings the canvas up to date with the top `rows` rows of `screen`
    // (unprintable characters as blanks) and its cursor, the cursor row kept
    // within those rows. Returns whether anything was drawn.
    bool paint(const Screen& screen, int rows, RowCanvas& canvas);

    // Forgets what was drawn: the next paint hands over every row. For a
    // canvas that was cleared, or a terminal that must be drawn in full again.
    void forget() { known_ = false; }

    // Whether the next paint draws everything.
    bool forgotten() const { return !known_; }

private:
    using Row = std::array<char, kScreenColumns>;
    std::array<Row, kScreenRows> cells_{};  // as the screen held them
    std::array<Row, kScreenRows> shown_{};  // as they were drawn
    int rows_ = 0;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    bool known_ = false;
};

}  // namespace vantaris
