#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"

namespace vantaris {

// What a front end that draws the game's 80x25 screen on a grid of cells
// (a terminal, a console window) decides alike, apart from how it draws.

// Row 25 is always blank, so a terminal of 80x24 shows the whole game.
inline constexpr int kLeastTerminalRows = kLastScrollRow;
inline constexpr int kLeastTerminalColumns = kScreenColumns;

bool terminalFits(int rows, int columns);

// What a terminal too small for the game shows instead: a notice wrapped at
// word boundaries to `columns` and cut to `rows`.
std::vector<std::string> smallTerminalNotice(int rows, int columns);

// One row of the game's screen as the terminal shows it: 80 characters, any
// that the terminal cannot print as a blank.
std::string shownRow(const Screen& screen, int row);

// What stays on the terminal when the program has ended: the screen's rows
// from the top to the last one holding anything, without trailing blanks.
std::vector<std::string> rowsLeftOnExit(const Screen& screen);

// What a window of `rows` by `columns` cells shows at a wait for a key: the
// screen's rows from the top, as many as fit (25 at most), with the cursor
// where the game has it (on the last row shown if the game's is below), or,
// when the window is too small, the notice and no cursor. Rows and columns
// count from 0.
struct Frame {
    std::vector<std::string> rows;
    bool notice = false;
    int cursorRow = 0;
    int cursorColumn = 0;
};
Frame frameFor(const Screen& screen, int rows, int columns);

}  // namespace vantaris
