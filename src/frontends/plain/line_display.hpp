#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantaris {

// One line of a terminal that can only write characters, step back one cell
// (BS) and start a new line (LF): which bytes turn what it shows into the
// game's row in progress. Knows what the line shows and where its cursor is;
// a blank cell and a cell never written look alike.
class LineDisplay {
public:
    // The bytes that make the line read `text` with the cursor at `cursor`
    // (from 0). Only the cells that differ are written again.
    std::string show(std::string_view text, std::size_t cursor);
    // The bytes that make the line read `text` and start the next one.
    std::string end(std::string_view text);
    // The line is to be taken as blank, the cursor at its start.
    void forget() {
        shown_.clear();
        cursor_ = 0;
    }
    // The cursor has come onto a line that shows `shown`, at `cursor`.
    void assume(std::string_view shown, std::size_t cursor) {
        shown_ = shown;
        cursor_ = cursor;
    }
    const std::string& shown() const { return shown_; }
    std::size_t cursor() const { return cursor_; }

private:
    std::string update(std::string_view text);
    void moveTo(std::size_t column, std::string& bytes);

    std::string shown_;
    std::size_t cursor_ = 0;
};

}  // namespace vantaris
