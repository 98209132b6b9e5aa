#pragma once

#include <cstddef>

#include "loop/game.hpp"

namespace vantaris {

// Typed words count by their first four characters.
inline constexpr std::size_t kWordLength = 4;

// Turns the typed line into a special command, a verb handler with a present
// object, or the one answer for everything else.
void parseCommand(Game& game);
void notUnderstood(Game& game);

}  // namespace vantaris
