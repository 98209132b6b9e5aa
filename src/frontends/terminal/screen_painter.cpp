/*
 * Compares each row of the game's screen with two copies kept from the last paint: the raw cells,
 * by which an unchanged row is skipped at once, and the cells as drawn, which narrow the write to
 * a span. Cells go to the canvas first, then the cursor, then a single show.
 */
#include "terminal/screen_painter.hpp"

#include <algorithm>

#include "console/keys.hpp"

namespace vantaris {

bool ScreenPainter::paint(const Screen& screen, int rows, RowCanvas& canvas) {
    rows = std::clamp(rows, 0, kScreenRows);
    // Rows beyond the previous count were not kept up to date in the copies, so a new count draws
    // every row.
    const bool all = !known_ || rows != rows_;
    bool cellsPut = false;
    for (int row = 1; row <= rows; ++row) {
        const std::string_view cells = screen.rowCells(row);
        Row& held = cells_[row - 1];
        if (!all && cells == std::string_view(held.data(), held.size())) continue;
        // Stored even if nothing is drawn below, so the same row compares equal next time.
        std::copy(cells.begin(), cells.end(), held.begin());
        Row shown;
        std::transform(held.begin(), held.end(), shown.begin(),
                       [](char ch) { return keys::isPrintable(static_cast<unsigned char>(ch)) ? ch : ' '; });
        Row& drawn = shown_[row - 1];
        std::size_t first = 0;
        std::size_t end = shown.size();
        if (!all) {
            // Only the cells from the first that changed to the last.
            first = static_cast<std::size_t>(std::mismatch(shown.begin(), shown.end(), drawn.begin()).first -
                                             shown.begin());
            if (first == shown.size()) continue;  // a character the terminal shows as a blank either way
            while (shown[end - 1] == drawn[end - 1]) --end;
        }
        // With indexes 4 and 9 changed, first is 4 and end is 10: six cells go out from column 5.
        std::copy(shown.begin() + first, shown.begin() + end, drawn.begin() + first);
        canvas.putCells(row, static_cast<int>(first) + 1, std::string_view(drawn.data() + first, end - first));
        cellsPut = true;
    }
    const int cursorRow = std::min(screen.cursorRow(), rows);
    const int cursorColumn = screen.cursorColumn();
    // Putting cells moves the canvas's cursor, so it is placed again after any.
    const bool drawn = all || cellsPut || cursorRow != cursorRow_ || cursorColumn != cursorColumn_;
    if (drawn) canvas.placeCursor(cursorRow, cursorColumn);
    known_ = true;
    rows_ = rows;
    cursorRow_ = cursorRow;
    cursorColumn_ = cursorColumn;
    if (drawn) canvas.show();
    return drawn;
}

}  // namespace vantaris
