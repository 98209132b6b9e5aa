#include "plain/tty_line.hpp"

#include <algorithm>

#include "console/console.hpp"

// What the terminal line does alike on every system; its modes and signals
// are in the system's own file beside this one.

namespace vantaris {

namespace {

// The most rows above its last one that a line of the editor's longest
// length fills, wherever on its row it begins.
constexpr std::size_t kWrappedRows = (kLineLimit + kScreenColumns - 2) / kScreenColumns;

}  // namespace

void TtyLine::written(int column, char ch) {
    if (transcript_ != nullptr) transcript_->written(column, ch);
}

void TtyLine::lineEnded() {
    if (active_ && screen_ != nullptr) {
        if (depth_ > 0) {
            // A row of the wrapped line ends above its bottom row (Backspace
            // took the cursor up there): the screen holds it whole, and the
            // cursor goes down a row; the transcript's line for it is not the
            // terminal's.
            --depth_;
            if (!cursorUp_.empty() && !afreshOnly_ && fullWidth()) showWrapped(depth_, 0);
            shownAlready_ = true;
        } else {
            wrapping_ = screen_->cursorColumn() == kScreenColumns;
        }
    }
    const int nextRow = screen_ != nullptr ? std::min(screen_->cursorRow() + 1, kLastScrollRow) : 0;
    const bool onBottom = depth_ == 0 && !shownAlready_;
    if (transcript_ != nullptr) transcript_->lineEnded();
    // The bottom row moves down (or the screen scrolls) once the transcript has its line.
    if (active_ && onBottom) bottomRow_ = nextRow;
    wrapping_ = false;
    shownAlready_ = false;
}

void TtyLine::rowChanged() {
    if (active_ && screen_ != nullptr) {
        const int row = screen_->cursorRow();
        if (row == bottomRow_ - static_cast<int>(depth_) - 1 && depth_ < above_.size()) {
            // Backspace or Esc has taken the cursor up into the row above.
            ++depth_;
            shownAlready_ = true;
        } else {
            // Anywhere else: the wrapped line is done with, and what follows
            // starts below its bottom row.
            if (shownDepth_ > 0) {
                std::string bytes;
                moveToRow(0, bytes);
                if (!line_.shown().empty()) {
                    bytes += '\n';
                    line_.forget();
                }
                write_(bytes);
            }
            shownAlready_ = depth_ > 0;
            bottomFromScreen_ = false;
            above_.clear();
            depth_ = 0;
            bottomRow_ = row;
            afreshOnly_ = false;
        }
    }
    if (transcript_ != nullptr) transcript_->rowChanged();
    shownAlready_ = false;
}

void TtyLine::showPending() {
    if (!active_ || transcript_ == nullptr || screen_ == nullptr) return;
    const auto column = static_cast<std::size_t>(screen_->cursorColumn() - 1);
    if (takeContinued()) {
        write_("\r");
        line_.forget();
        // The rows above now hold what the shell wrote.
        afreshOnly_ = !above_.empty();
        shownDepth_ = 0;
    }
    if (depth_ > 0 || shownDepth_ > 0) {
        showWrapped(depth_, column);
        return;
    }
    write_(line_.show(bottomFromScreen_ ? screenRow(0) : std::string(transcript_->pending()), column));
}

void TtyLine::writeLine(std::string_view line) {
    if (!active_) {
        write_(line);
        write_("\n");
        return;
    }
    if (shownAlready_) return;
    if (shownDepth_ > 0) showWrapped(0, 0);
    // A row shown afresh is the screen's: the transcript has only what was
    // written on it since.
    const std::string text = bottomFromScreen_ ? screenRow(0) : std::string(line);
    bottomFromScreen_ = false;
    write_(line_.end(text));
    if (wrapping_) {
        above_.push_back(text);
        if (above_.size() > kWrappedRows) above_.erase(above_.begin());
    } else {
        above_.clear();
        afreshOnly_ = false;
    }
}

std::string& TtyLine::rowShown(std::size_t depth) { return depth == 0 ? bottomShown_ : above_[above_.size() - depth]; }

std::string TtyLine::screenRow(std::size_t depth) const {
    const int row = bottomRow_ - static_cast<int>(depth);
    if (row < 1) return {};
    std::string text = screen_->rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void TtyLine::moveToRow(std::size_t depth, std::string& bytes) {
    if (depth == shownDepth_) return;
    rowShown(shownDepth_) = line_.shown();
    std::size_t column = 0;
    if (depth > shownDepth_) {
        for (std::size_t up = shownDepth_; up < depth; ++up) bytes += cursorUp_;
        column = line_.cursor();  // moving up keeps the column
    } else {
        bytes.append(shownDepth_ - depth, '\n');
    }
    shownDepth_ = depth;
    line_.assume(rowShown(depth), column);
}

void TtyLine::showWrapped(std::size_t depth, std::size_t column) {
    if (cursorUp_.empty() || afreshOnly_ || !fullWidth()) {
        showAfresh(depth, column);
        return;
    }
    // The rows that differ from the screen's, and the cursor's row, are
    // written again from the highest down, then the cursor goes up to its row.
    std::size_t top = depth;
    std::size_t low = depth;
    for (std::size_t row = 0; row <= above_.size(); ++row) {
        if (screenRow(row) == shownText(row)) continue;
        top = std::max(top, row);
        low = std::min(low, row);
    }
    std::string bytes;
    moveToRow(top, bytes);
    for (std::size_t row = top; row > low; --row) {
        bytes += line_.end(screenRow(row));
        rowShown(row) = screenRow(row);
        shownDepth_ = row - 1;
        line_.assume(rowShown(row - 1), 0);
    }
    if (low < depth) {
        bytes += line_.show(screenRow(low), 0);
        moveToRow(depth, bytes);
    }
    bytes += line_.show(screenRow(depth), column);
    write_(bytes);
}

void TtyLine::showAfresh(std::size_t depth, std::size_t column) {
    std::string bytes;
    moveToRow(0, bytes);
    if (!line_.shown().empty()) bytes += '\n';
    line_.forget();
    // The line, from its first row down to the cursor's, on new rows: the
    // rows below the cursor's, which Backspace emptied, are left out.
    std::vector<std::string> rows;
    for (std::size_t row = above_.size(); row > depth; --row) {
        rows.push_back(screenRow(row));
        bytes += line_.end(rows.back());
    }
    bytes += line_.show(screenRow(depth), column);
    write_(bytes);
    above_ = std::move(rows);
    bottomRow_ -= static_cast<int>(depth);
    depth_ = 0;
    shownDepth_ = 0;
    afreshOnly_ = false;
    bottomFromScreen_ = true;
}

}  // namespace vantaris
