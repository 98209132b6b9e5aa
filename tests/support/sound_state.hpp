#pragma once

#include <string>

#include "world/game_state.hpp"

// Used by the unit tests and by the fuzz targets alike, so it needs nothing
// but the game's own code.
namespace vantaris::testing {

// What is wrong with a game's state, one fault a line; empty when every value
// the game keeps is in its range: the room, every object's location, the
// elevator's stop (where it starts, or a stop of the elevator's table), the
// cartridge in the slot, and the two fitted flags.
std::string stateFaults(const GameState& state);

}  // namespace vantaris::testing
