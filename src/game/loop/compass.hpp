#pragma once

#include "core/game.hpp"

namespace vantaris {

// N, S, E and W: follow the current room's exit that way, if it has one.
void moveByCompass(Game& game);

}  // namespace vantaris
