#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "frontend/transcript.hpp"
#include "plain/line_display.hpp"

namespace vantaris {

// Plain mode's output when standard input and output are terminals: the
// terminal no longer echoes, and hands over each key as it is typed; before
// each wait the row in progress (a prompt, a question, what has been typed so
// far) is shown as it stands, so the screen reads as the transcript a pipe
// gets. The terminal's modes come back when this ends, and before the
// process dies of a signal or is stopped by one.
// Anywhere else it writes each transcript line as it comes and changes
// nothing.
class TtyLine {
public:
    // Where the bytes for the terminal go: plain mode's output.
    using Writer = std::function<void(std::string_view)>;
    // `in` and `out` are the descriptors of standard input and output.
    TtyLine(int in, int out, Writer write);
    ~TtyLine();
    TtyLine(const TtyLine&) = delete;
    TtyLine& operator=(const TtyLine&) = delete;

    // The transcript and the screen whose row in progress is shown.
    void follow(const Transcript& transcript, const Screen& screen) {
        transcript_ = &transcript;
        screen_ = &screen;
    }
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

    Writer write_;
    bool active_ = false;
    int endOfFile_ = -1;
    LineDisplay line_;
    const Transcript* transcript_ = nullptr;
    const Screen* screen_ = nullptr;
};

}  // namespace vantaris
