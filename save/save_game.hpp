#pragma once

#include "core/game.hpp"

namespace vantaris {

// SAVE and LOAD of the one saved game, VANTADAT in the game's folder (the
// current directory). A failed file operation is reported and ends the turn
// with the game and the saved game unchanged.
void saveGame(Game& game);
void loadGame(Game& game);

}  // namespace vantaris
