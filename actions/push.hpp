#pragma once

#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// The escape pod's parts that both its buttons and its launch look at.

// The code that opens the pod; only the computer terminal tells it.
inline constexpr std::string_view kPodAccessCode = "TAU OMICRON";

// The station computer's dialogue, started by the black switch. It keeps
// asking for commands until DELTA switches it off, then the turn ends.
void runComputerTerminal(Game& game);

// Decides how the launch ends: one way in escape, four ways in death.
[[noreturn]] void launchEscapePod(Game& game);

}  // namespace vantaris
