#pragma once

#include "core/game.hpp"

namespace vantaris {

// The end of a confirmed QUIT and of every death: the failure message, then
// the end of the program.
[[noreturn]] void endInFailure(Game& game);

}  // namespace vantaris
