#pragma once

#include "core/game.hpp"

namespace vantaris {

// Turns the typed line into a special command, a verb handler with a present
// object, or the one answer for everything else.
void parseCommand(Game& game);

}  // namespace vantaris
