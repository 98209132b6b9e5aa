#pragma once

#include "core/game.hpp"

namespace vantaris {

// Redraws the location block from row 1: where the player is, what lies here,
// the compass exits, and a dashed row. Leaves the cursor below the block.
void showLocation(Game& game);
// I and INVE: the carried objects, one per row.
void showInventory(Game& game);

}  // namespace vantaris
