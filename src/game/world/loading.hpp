#pragma once

#include "world/data_stream.hpp"
#include "world/game_state.hpp"

namespace vantaris {

class Console;

// Fills the room, object and verb tables from the stream, which has not been
// read before; clears the screen after the objects, before the verb words.
void loadWorld(GameState& state, DataStream& stream, Console& console);
// The start values of a new game.
void newGameState(GameState& state);

}  // namespace vantaris
