/*
 * Works out as text, without drawing, what a window of a given size shows of the game. frameFor
 * picks either the screen's rows or the small-window notice, and rowsLeftOnExit takes its rows
 * through the same shownRow. Only FirstHint keeps state between calls.
 */
#include "common/screen_view.hpp"

#include <algorithm>
#include <sstream>

#include "console/keys.hpp"

namespace vantaris {

bool terminalFits(int rows, int columns) { return rows >= kLeastTerminalRows && columns >= kLeastTerminalColumns; }

void FirstHint::keyTaken(int key) {
    if (key == keys::kEnter) due_ = false;
}

bool FirstHint::shownIn(int rows, int columns) const {
    // The hint's row comes right after the screen's, so a window of exactly kScreenRows rows has
    // none for it.
    return due_ && rows > kScreenRows && columns >= static_cast<int>(kFirstHint.size());
}

std::vector<std::string> smallTerminalNotice(int rows, int columns) {
    std::ostringstream text;
    text << "Vantaris needs a terminal of at least " << kLeastTerminalColumns << " columns by " << kLeastTerminalRows
         << " rows; this one is " << columns << " by " << rows << ". Please make it larger to go on.";
    std::istringstream words(text.str());
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    std::vector<std::string> lines;
    std::string line;
    for (std::string word; words >> word;) {
        // The 1 is the blank between words: at width 10, "Vantaris" (8) and "needs" (5) would take
        // 14, so "needs" starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        // A word longer than the whole width is cut; the terminal could not show the rest.
        if (!line.empty()) line += ' ';
        line += word.substr(0, width - line.size());
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > static_cast<std::size_t>(std::max(rows, 0)))
        lines.resize(static_cast<std::size_t>(std::max(rows, 0)));
    return lines;
}

std::string shownRow(const Screen& screen, int row) {
    std::string text = screen.rowText(row);
    for (char& ch : text) {
        if (!keys::isPrintable(static_cast<unsigned char>(ch))) ch = ' ';
    }
    return text;
}

std::vector<std::string> rowsLeftOnExit(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= kScreenRows; ++row) {
        std::string text = shownRow(screen, row);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(std::move(text));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

Frame frameFor(const Screen& screen, int rows, int columns) {
    Frame frame;
    if (!terminalFits(rows, columns)) {
        frame.rows = smallTerminalNotice(rows, columns);
        frame.notice = true;
        return frame;
    }
    const int shown = std::min(rows, kScreenRows);
    for (int row = 1; row <= shown; ++row) frame.rows.push_back(shownRow(screen, row));
    // The screen counts rows from 1, the frame from 0: with 24 rows shown, a cursor on row 25
    // comes out as 23.
    frame.cursorRow = std::min(screen.cursorRow(), shown) - 1;
    frame.cursorColumn = screen.cursorColumn() - 1;
    return frame;
}

}  // namespace vantaris
