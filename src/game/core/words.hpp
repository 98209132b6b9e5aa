#pragma once

#include <cstddef>
#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// Typed words count by their first four characters.
inline constexpr std::size_t kWordLength = 4;

// The typed word as the game compares it: its first four characters.
inline std::string_view significantPart(std::string_view word) { return word.substr(0, kWordLength); }

// The one answer to anything the game cannot make sense of.
void notUnderstood(Game& game);

}  // namespace vantaris
