#pragma once

namespace vantaris {

enum class Ending {
    Stopped,      // the game ended: QUIT, a death or the escape
    InputClosed,  // no more keys will come
    Signalled,    // the process was asked to stop by a signal
};

// Thrown to end the game; it unwinds every handler back to the front end,
// which restores the terminal and leaves the process.
struct ProgramEnd {
    Ending how = Ending::Stopped;
    int signal = 0;
};

[[noreturn]] inline void stopProgram() { throw ProgramEnd{}; }

}  // namespace vantaris
