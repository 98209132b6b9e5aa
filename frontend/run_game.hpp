#pragma once

#include "console/console.hpp"
#include "console/program_end.hpp"

namespace vantaris {

// Plays one whole game on the console and reports how it ended.
ProgramEnd runGame(Console& console);

// The process exit status for an ending: 0 for every ending of the game,
// 128 plus the signal's number for a signal.
int exitStatus(const ProgramEnd& end);

}  // namespace vantaris
