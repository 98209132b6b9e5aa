#pragma once

namespace vantaris {

// How a game came to its end.
enum class Ending {
    Stopped,      // the game ended: QUIT, a death or the escape
    InputClosed,  // no more keys will come
    Interrupted,  // stopped from outside the game, by its front end or file layer
};

// Thrown to end the game; it unwinds every handler back to the front end,
// which restores what it took over and decides how the process leaves.
struct ProgramEnd {
    Ending how = Ending::Stopped;
};

[[noreturn]] inline void stopProgram() { throw ProgramEnd{}; }

}  // namespace vantaris
