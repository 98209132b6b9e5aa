/*
 * Gathers the characters written to a row and hands them to the sink as one line without trailing
 * blanks.
 */
#include "frontend/transcript.hpp"

namespace vantaris {

void Transcript::written(int column, char ch) {
    const auto index = static_cast<std::size_t>(column - 1);
    if (row_.size() <= index) row_.resize(index + 1, ' ');
    row_[index] = ch;
}

void Transcript::emit() {
    // A blank row gives npos and goes out as an empty line; emitIfNotEmpty() drops it.
    const auto end = row_.find_last_not_of(' ');
    sink_(std::string_view(row_).substr(0, end == std::string::npos ? 0 : end + 1));
    row_.clear();
}

void Transcript::emitIfNotEmpty() {
    if (row_.find_first_not_of(' ') != std::string::npos) emit();
    row_.clear();
}

}  // namespace vantaris
