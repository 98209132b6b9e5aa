#pragma once

namespace vantaris {

// Plays the game on the terminal of standard input and output, drawn with
// ncurses; falls back to plain mode when the terminal type is unknown.
// Returns the process exit status: 0 for every ending of the game, 128 plus
// the signal's number when SIGINT, SIGTERM or SIGHUP stopped it.
int runTerminal();

}  // namespace vantaris
