#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/transcript.hpp"
#include "console/screen.hpp"
#include "plain/line_display.hpp"

namespace vantaris {

// Plain mode's output when standard input and output are terminals: the
// terminal no longer echoes, and hands over each key as it is typed; before
// each wait the row in progress (a prompt, a question, what has been typed so
// far) is shown as it stands, so the screen reads as the transcript a pipe
// gets. The terminal's modes come back when this ends, and before the
// process dies of a signal or is stopped by one.
// A typed line that wraps onto more rows is followed on the terminal as
// well: Backspace and Esc take the cursor back up into the rows above, where
// the terminal can move its cursor up; where it cannot (TERM=dumb), the line
// is shown afresh on a new row instead.
// Anywhere else it writes each transcript line as it comes and changes
// nothing.
//
// It stands between the screen and the transcript it follows, handing on to
// the transcript what the screen does.
class TtyLine : public ScreenListener {
public:
    // Where the bytes for the terminal go: plain mode's output.
    using Writer = std::function<void(std::string_view)>;
    // `in` and `out` are the descriptors of standard input and output.
    TtyLine(int in, int out, Writer write);
    ~TtyLine() override;
    TtyLine(const TtyLine&) = delete;
    TtyLine& operator=(const TtyLine&) = delete;

    // The transcript and the screen whose row in progress is shown.
    void follow(Transcript& transcript, const Screen& screen) {
        transcript_ = &transcript;
        screen_ = &screen;
    }
    void written(int column, char ch) override;
    void lineEnded() override;
    void rowChanged() override;
    // Before a wait for a key: the row in progress, with the cursor where the
    // game has it.
    void showPending();
    // A line the transcript has finished.
    void writeLine(std::string_view line);
    // Whether a byte read is the terminal's end-of-file key (Ctrl-D): it
    // ends the input, as it does when the terminal reads whole lines.
    bool endsInput(int byte) const { return active_ && byte == endOfFile_; }
    // Whether keys come straight from the terminal's keyboard.
    bool active() const { return active_; }

private:
    // Whether the process went on after a stop since this was last asked:
    // the terminal's line then holds whatever the shell wrote meanwhile.
    static bool takeContinued();

    // The bytes that move the terminal's cursor up one row, from its
    // description; empty when it has none.
    static std::string cursorUp(int out);
    // Whether the terminal is as wide as the screen at least, so that a row
    // of the screen is one of the terminal's.
    bool fullWidth() const;

    // Makes the terminal's rows of the wrapped line read as the screen's, the
    // cursor `depth` rows above the bottom one, at `column` (from 0).
    void showWrapped(std::size_t depth, std::size_t column);
    void showAfresh(std::size_t depth, std::size_t column);
    // Moves the terminal's cursor to the row `depth` above the bottom one.
    void moveToRow(std::size_t depth, std::string& bytes);
    // The text of the terminal's row `depth` above the bottom one, when its
    // cursor is on another row.
    std::string& rowShown(std::size_t depth);
    std::string shownText(std::size_t depth) { return depth == shownDepth_ ? line_.shown() : rowShown(depth); }
    // The screen's row `depth` above the bottom one, trailing blanks left out.
    std::string screenRow(std::size_t depth) const;

    Writer write_;
    bool active_ = false;
    int endOfFile_ = -1;
    int out_ = -1;
    std::string cursorUp_;
    LineDisplay line_;
    Transcript* transcript_ = nullptr;
    const Screen* screen_ = nullptr;

    // The line being typed, when it has wrapped: the rows above the bottom
    // one (the terminal's row for the screen row `bottomRow_`), nearest last.
    std::vector<std::string> above_;
    int bottomRow_ = 0;
    std::size_t depth_ = 0;          // the screen's cursor, in rows above the bottom one
    std::size_t shownDepth_ = 0;     // the terminal's cursor, likewise
    std::string bottomShown_;        // the bottom row's text while the terminal's cursor is above it
    bool wrapping_ = false;          // the row ending now ends by wrapping
    bool shownAlready_ = false;      // the row the transcript ends now has been shown
    bool afreshOnly_ = false;        // the rows above are no longer the line's (a stop came between)
    bool bottomFromScreen_ = false;  // the bottom row was shown afresh from the screen
};

}  // namespace vantaris
