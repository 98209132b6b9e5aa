/*
 * Gathers the row in progress in a fixed buffer by column; whether the row is handed to the sink
 * or dropped as blank, the buffer is then cleared for the next.
 */
#include "common/transcript.hpp"

#include <algorithm>
#include <cassert>

namespace vantaris {

void Transcript::written(int column, char ch) {
    assert(column >= 1 && column <= kScreenColumns);
    const auto index = static_cast<std::size_t>(column - 1);
    row_[index] = ch;
    length_ = std::max(length_, index + 1);
}

void Transcript::emit() {
    const std::string_view line = pending();
    const auto end = line.find_last_not_of(' ');
    sink_(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
    // Must follow the sink call, since the line passed there is a view into row_.
    clear();
}

void Transcript::emitIfNotEmpty() {
    if (pending().find_first_not_of(' ') != std::string_view::npos) {
        emit();
    } else {
        clear();
    }
}

void Transcript::clear() {
    std::fill_n(row_.begin(), length_, ' ');
    length_ = 0;
}

}  // namespace vantaris
