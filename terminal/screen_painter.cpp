/*
 * Paints a screen by difference: rows are compared with the copies kept from the last paint, and
 * the canvas is shown only if a row was put or the cursor moved.
 */
#include "terminal/screen_painter.hpp"

#include <algorithm>

#include "console/keys.hpp"

namespace vantaris {

bool ScreenPainter::paint(const Screen& screen, int rows, RowCanvas& canvas) {
    rows = std::clamp(rows, 0, kScreenRows);
    // While known_ is false, or when the row count changes, the kept rows are not relied on and
    // every row is put.
    const bool all = !known_ || rows != rows_;
    bool rowsPut = false;
    for (int row = 1; row <= rows; ++row) {
        Row shown;
        for (int column = 1; column <= kScreenColumns; ++column) {
            const char ch = screen.cell(row, column);
            shown[column - 1] = keys::isPrintable(static_cast<unsigned char>(ch)) ? ch : ' ';
        }
        Row& last = shown_[row - 1];
        if (!all && shown == last) continue;
        last = shown;
        canvas.putRow(row, std::string_view(last.data(), last.size()));
        rowsPut = true;
    }
    // Keeps the cursor on a painted row: with 10 rows, a cursor on row 12 goes to row 10.
    const int cursorRow = std::min(screen.cursorRow(), rows);
    const int cursorColumn = screen.cursorColumn();
    // Putting a row moves the canvas's cursor, so it is placed again after any.
    const bool drawn = all || rowsPut || cursorRow != cursorRow_ || cursorColumn != cursorColumn_;
    if (drawn) canvas.placeCursor(cursorRow, cursorColumn);
    known_ = true;
    rows_ = rows;
    cursorRow_ = cursorRow;
    cursorColumn_ = cursorColumn;
    if (drawn) canvas.show();
    return drawn;
}

}  // namespace vantaris
