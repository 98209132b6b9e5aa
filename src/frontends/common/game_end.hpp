#pragma once

#include "console/program_end.hpp"

namespace vantaris {

// How a game on a front end came to its end, and why when the front end
// stopped it: all that the exit status depends on.
struct GameEnd {
    enum class Reason {
        Stopped,       // the game ended: QUIT, a death or the escape
        InputClosed,   // no more keys will come
        Signal,        // a termination signal, or the console's Ctrl-C, Ctrl-Break or closed window
        OutputFailed,  // what the front end shows could not be written
        NewGame,       // the player asked for a new game (the browser)
    };
    Reason reason = Reason::Stopped;
    int signal = 0;  // the signal's number, with Reason::Signal

    static constexpr GameEnd bySignal(int number) { return {Reason::Signal, number}; }
    friend constexpr bool operator==(const GameEnd&, const GameEnd&) = default;
};

// Thrown by a front end to stop the game from outside, with the reason.
// The game sees a ProgramEnd like any other and unwinds every handler;
// runGame hands the reason on.
struct GameStop : ProgramEnd {
    GameEnd why;
};

[[noreturn]] inline void stopGame(GameEnd why) { throw GameStop{{Ending::Interrupted}, why}; }

}  // namespace vantaris
