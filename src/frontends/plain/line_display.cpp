#include "plain/line_display.hpp"

#include <algorithm>

namespace vantaris {

std::string LineDisplay::show(std::string_view text, std::size_t cursor) {
    std::string bytes = update(text);
    moveTo(cursor, bytes);
    return bytes;
}

std::string LineDisplay::end(std::string_view text) {
    std::string bytes = update(text);
    bytes += '\n';
    shown_.clear();
    cursor_ = 0;
    return bytes;
}

// Writes again the cells from the first that differs to the last that does,
// and leaves the cursor after them.
std::string LineDisplay::update(std::string_view text) {
    const auto cell = [](std::string_view line, std::size_t column) {
        return column < line.size() ? line[column] : ' ';
    };
    const std::size_t width = std::max(shown_.size(), text.size());
    std::size_t first = 0;
    while (first < width && cell(text, first) == cell(shown_, first)) ++first;
    std::size_t last = width;
    while (last > first && cell(text, last - 1) == cell(shown_, last - 1)) --last;
    std::string bytes;
    shown_ = text;
    if (first < last) {
        moveTo(first, bytes);
        for (std::size_t column = first; column < last; ++column) bytes += cell(text, column);
        cursor_ = last;
    }
    return bytes;
}

// Steps back with BS, or forward by writing again what the cells hold.
void LineDisplay::moveTo(std::size_t column, std::string& bytes) {
    if (column < cursor_) bytes.append(cursor_ - column, '\b');
    for (std::size_t at = cursor_; at < column; ++at) bytes += at < shown_.size() ? shown_[at] : ' ';
    cursor_ = column;
}

}  // namespace vantaris
