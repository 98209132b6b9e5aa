#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace vantaris {

// Turns what the game writes on the screen into lines of text, for pipes,
// scripts and screen readers. A line holds what was written on one screen row
// while the cursor stayed on it, each character at its column; it is handed
// on, trailing blanks removed, when the cursor leaves the row: always after a
// line end, and after any other move only if it holds something.
class Transcript : public ScreenListener {
public:
    using LineSink = std::function<void(std::string_view)>;
    explicit Transcript(LineSink sink) : sink_(std::move(sink)) { row_.fill(' '); }

    void written(int column, char ch) override;
    void lineEnded() override { emit(); }
    void rowChanged() override { emitIfNotEmpty(); }
    // At the end of the program: the row in progress, if it holds anything.
    void finish() { emitIfNotEmpty(); }
    // The row in progress, not yet handed on: each character at its column,
    // blanks between, trailing blanks kept.
    std::string_view pending() const { return {row_.data(), length_}; }

private:
    void emit();
    void emitIfNotEmpty();
    void clear();

    // The row's cells, blank beyond `length_`, the end of the last one written.
    std::array<char, kScreenColumns> row_;
    std::size_t length_ = 0;
    LineSink sink_;
};

}  // namespace vantaris
