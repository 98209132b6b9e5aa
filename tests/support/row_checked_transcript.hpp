#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/transcript.hpp"
#include "console/screen.hpp"

// Used by the unit tests and by the fuzz targets alike, so it needs nothing
// but the game's own code.
namespace vantaris::testing {

// A transcript whose every line is held against the screen row it came
// from, as the row stood after its last character was written: each
// character of the line that is not a blank is the one the row shows at that
// column, and when the row was blank as the cursor came to it, the line is
// the whole row. A character out of place, lost, carried over from another
// row or never shown is a fault.
class RowCheckedTranscript : public ScreenListener {
public:
    using Fault = std::function<void(std::string_view line, std::string_view row)>;
    RowCheckedTranscript(const Screen& screen, Transcript::LineSink sink, Fault fault)
        : screen_(screen), fault_(std::move(fault)), transcript_([this, sink = std::move(sink)](std::string_view line) {
              check(line);
              sink(line);
          }) {}

    void written(int column, char ch) override {
        transcript_.written(column, ch);
        row_ = screen_.rowText(screen_.cursorRow());
        if (arrived_) {
            // Blank before this first character, which is already in place.
            std::string before = row_;
            before[static_cast<std::size_t>(column - 1)] = ' ';
            blankOnArrival_ = before.find_first_not_of(' ') == std::string::npos;
            arrived_ = false;
        }
    }
    void lineEnded() override {
        transcript_.lineEnded();
        arrived_ = true;
    }
    void rowChanged() override {
        transcript_.rowChanged();
        arrived_ = true;
    }
    void finish() { transcript_.finish(); }

private:
    void check(std::string_view line) const {
        bool same = true;
        if (arrived_) {
            same = line.empty();  // nothing written on this row
        } else if (blankOnArrival_) {
            const auto end = row_.find_last_not_of(' ');
            same = line == std::string_view(row_).substr(0, end == std::string::npos ? 0 : end + 1);
        }
        for (std::size_t i = 0; same && i < line.size(); ++i) {
            same = line[i] == ' ' || (i < row_.size() && line[i] == row_[i]);
        }
        if (!same) fault_(line, row_);
    }

    const Screen& screen_;
    Fault fault_;
    // The row last written to, as the screen held it just after; whether it
    // was blank when the cursor came to it; whether the cursor has come to a
    // row since the last character was written.
    std::string row_;
    bool blankOnArrival_ = false;
    bool arrived_ = true;
    Transcript transcript_;
};

}  // namespace vantaris::testing
