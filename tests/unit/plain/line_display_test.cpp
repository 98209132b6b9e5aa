#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plain/line_display.hpp"

namespace vantaris {
namespace {

// One wait for a key (show: the row in progress, the cursor from 0) or one
// finished line (end), and the bytes the terminal must get for it.
struct Step {
    bool ends;
    std::string_view text;
    std::size_t cursor;
    std::string bytes;
};

void play(const std::vector<Step>& steps) {
    LineDisplay line;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": '" + std::string(step.text) + "'");
        EXPECT_EQ(step.ends ? line.end(step.text) : line.show(step.text, step.cursor), step.bytes);
    }
}

TEST(LineDisplay, APromptShowsBeforeTheWaitAndWhatIsTypedOnceAsTyped) {
    play({
        {true, "YOU CAN GO EAST.", 0, "YOU CAN GO EAST.\n"},  // a line never shown: as in a pipe
        {false, "YOUR ACTION? ", 13, "YOUR ACTION? "},        // the cursor after the prompt's blank
        {false, "YOUR ACTION? E", 14, "E"},
        {false, "YOUR ACTION? EX", 15, "X"},
        {false, "YOUR ACTION? E ", 14, "\b \b"},  // Backspace
        {false, "YOUR ACTION? E ", 14, ""},       // nothing new: nothing written
        {false, "YOUR ACTION? EA", 15, "A"},
        {true, "YOUR ACTION? EA", 0, "\n"},  // Enter: only the line end
        {true, "", 0, "\n"},
        {false, "", 0, ""},
    });
}

TEST(LineDisplay, EscTakesBackTheWholeLine) {
    play({
        {false, "? AB", 4, "? AB"},
        {false, "?   ", 2, "\b\b  \b\b"},
        {false, "? C ", 3, "C"},
    });
}

TEST(LineDisplay, AFinishedLineCorrectsWhatTheTerminalShows) {
    play({
        {false, "ABC", 3, "ABC"},
        {true, "ABD", 0, "\bD\n"},
        {false, "LONGER LINE", 11, "LONGER LINE"},
        {true, "LONG", 0, "\b\b\b\b\b\b\b       \n"},
        {false, "  X", 3, "  X"},  // blanks before the first character are written to place it
        {false, "  X", 1, "\b\b"},
        {false, "  XY", 4, " XY"},  // forward by writing again what the cells hold
    });
}

}  // namespace
}  // namespace vantaris
