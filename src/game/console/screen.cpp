/*
 * Keeps a grid of characters with a cursor counted from 1, and tells an optional listener what is
 * written and how the cursor changes rows. Text runs from printText, which applies the fit rule,
 * through writeText to writeChar, which wraps at the right edge. Both the fit rule and the wrap go
 * through endLine, which scrolls once the last scrolling row is reached.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <cassert>

namespace vantaris {

Screen::Screen() {
    for (auto& row : cells_) row.fill(' ');
}

void Screen::clearScreen() {
    for (auto& row : cells_) row.fill(' ');
    row_ = 1;
    column_ = 1;
    if (listener_) listener_->rowChanged();
}

void Screen::moveCursor(int row, int column) {
    const bool newRow = row != row_;
    row_ = std::clamp(row, 1, kScreenRows);
    column_ = std::clamp(column, 1, kScreenColumns);
    if (newRow && listener_) listener_->rowChanged();
}

void Screen::printText(std::string_view text) {
    // The fit rule counts the cells the text fills; CURSOR_LEFT fills none, so
    // stepping back over a list's last separator never starts a new row.
    const auto cells = static_cast<int>(text.size() - std::count(text.begin(), text.end(), CURSOR_LEFT));
    // From column 75, 6 cells end exactly at column 80 and stay on the row (74 + 6 = 80), while 7
    // start a new one.
    if (cells > 0 && column_ - 1 + cells > kScreenColumns) endLine();
    writeText(text);
}

void Screen::writeText(std::string_view text) {
    for (char ch : text) writeChar(ch);
}

void Screen::writeChar(char ch) {
    if (ch == CURSOR_LEFT) {
        stepLeft();
        return;
    }
    cells_[row_ - 1][column_ - 1] = ch;
    if (listener_) listener_->written(column_, ch);
    // Wraps as soon as column 80 is filled, so the cursor is always on a real cell for the next
    // write.
    if (column_ == kScreenColumns) {
        endLine();
    } else {
        ++column_;
    }
}

void Screen::stepLeft() {
    if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        --row_;
        column_ = kScreenColumns;
        if (listener_) listener_->rowChanged();
    }
}

void Screen::endLine() {
    if (listener_) listener_->lineEnded();
    column_ = 1;
    if (row_ < kLastScrollRow) {
        ++row_;
        return;
    }
    scrollUp();
    row_ = kLastScrollRow;
}

void Screen::scrollUp() {
    // Rows 2 to 24 move up to rows 1 to 23; the range ends before row 25, which keeps its text.
    std::move(cells_.begin() + 1, cells_.begin() + kLastScrollRow, cells_.begin());
    cells_[kLastScrollRow - 1].fill(' ');
}

void Screen::blankRow(int row) {
    assert(onScreen(row, 1));
    cells_[row - 1].fill(' ');
}

std::string Screen::rowText(int row) const {
    assert(onScreen(row, 1));
    const auto& cells = cells_[row - 1];
    return std::string(cells.begin(), cells.end());
}

}  // namespace vantaris
