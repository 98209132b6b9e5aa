#pragma once

#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// The code that opens the escape pod: the computer terminal tells it, the
// pod's button asks for it.
inline constexpr std::string_view kPodAccessCode = "TAU OMICRON";

// The station computer's dialogue, started by the black switch. It keeps
// asking for commands until DELTA switches it off, then the turn ends.
void runComputerTerminal(Game& game);

}  // namespace vantaris
