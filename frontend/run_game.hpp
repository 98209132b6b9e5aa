#pragma once

#include "console/console.hpp"
#include "console/program_end.hpp"

namespace vantaris {

// Plays one whole game on the console and reports how it ended.
ProgramEnd runGame(Console& console);

}  // namespace vantaris
