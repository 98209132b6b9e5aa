#pragma once

#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// The name of the one saved game's file, in the game's folder.
inline constexpr std::string_view kSavedGame = "VANTADAT";

// SAVE and LOAD of the one saved game, VANTADAT in the game's folder (the
// current directory). A failed file operation is reported and ends the turn
// with the game and the saved game unchanged.
void saveGame(Game& game);
void loadGame(Game& game);

}  // namespace vantaris
