#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace vantaris {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
// Rows 1 to 24 scroll; row 25 stays where it is and the game never writes it.
inline constexpr int kLastScrollRow = 24;

// Written to the screen it prints nothing and steps the cursor one cell back.
inline constexpr char CURSOR_LEFT = 29;

// Told about everything the screen does that a transcript needs to follow.
class ScreenListener {
public:
    virtual ~ScreenListener() = default;
    // A character was placed at `column` of the cursor's row.
    virtual void written(int column, char ch) = 0;
    // The cursor left its row by a line end: endLine, or a wrap at column 80.
    virtual void lineEnded() = 0;
    // The cursor came to a row in any other way: a move, a clear, a step back
    // over the left edge.
    virtual void rowChanged() = 0;
};

// The emulated 80x25 text screen with its cursor. Rows and columns count
// from 1. All printing, wrapping and scrolling rules live here.
class Screen {
public:
    Screen();

    void clearScreen();
    void moveCursor(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // Writes text at the cursor, first ending the line when it would not fit.
    void printText(std::string_view text);
    // Writes text character by character without the fit rule (prompts, echo).
    void writeText(std::string_view text);
    void writeChar(char ch);
    void endLine();
    void blankRow(int row);

    char cell(int row, int column) const {
        assert(onScreen(row, column));
        return cells_[row - 1][column - 1];
    }
    // The row's 80 cells as text, trailing blanks included.
    std::string rowText(int row) const;
    // The same cells in place, as they stand until the screen next changes.
    std::string_view rowCells(int row) const {
        assert(row >= 1 && row <= kScreenRows);
        return {cells_[row - 1].data(), cells_[row - 1].size()};
    }

    void setListener(ScreenListener* listener) { listener_ = listener; }

    static constexpr bool onScreen(int row, int column) {
        return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
    }

private:
    void stepLeft();
    void scrollUp();

    std::array<std::array<char, kScreenColumns>, kScreenRows> cells_{};
    int row_ = 1;
    int column_ = 1;
    ScreenListener* listener_ = nullptr;
};

}  // namespace vantaris
