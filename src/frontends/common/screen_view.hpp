#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"

namespace vantaris {

// What a front end that draws the game's 80x25 screen on a grid of cells
// (a terminal, a console window) decides alike, apart from how it draws.

// Row 25 is always blank, so a terminal of 80x24 shows the whole game.
inline constexpr int kLeastTerminalRows = kLastScrollRow;
inline constexpr int kLeastTerminalColumns = kScreenColumns;

bool terminalFits(int rows, int columns);

// Ctrl-L: the whole window is drawn again from what the game last drew.
inline constexpr int kRedrawKey = 12;

// Said on the row below the game's screen, where the window has one, until
// the player first presses Enter: what a newcomer needs to get going.
inline constexpr std::string_view kFirstHint =
    "Type commands in capitals, such as N or I. vantaris --help tells how to play.";

// Whether the hint is due, and where a window has room for it.
class FirstHint {
public:
    // Every key the game is handed; the first Enter ends the hint.
    void keyTaken(int key);
    // Whether a window of `rows` by `columns` shows the hint now, on its
    // row kScreenRows (from 0).
    bool shownIn(int rows, int columns) const;

private:
    bool due_ = true;
};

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
