#pragma once

#include "loop/game.hpp"

namespace vantaris {

// SAVE and LOAD of the one saved game, VANTADAT in the current directory.
void saveGame(Game& game);
void loadGame(Game& game);

}  // namespace vantaris
