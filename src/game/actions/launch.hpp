#pragma once

#include "core/game.hpp"

namespace vantaris {

// The escape pod's launch, from its launch button: decides how the game ends,
// one way in escape, four ways in death.
[[noreturn]] void launchEscapePod(Game& game);

}  // namespace vantaris
