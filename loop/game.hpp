#pragma once

#include "console/console.hpp"
#include "world/data_stream.hpp"
#include "world/game_state.hpp"

namespace vantaris {

// One running game: its state, its own read position in the world data, and
// the console it talks through. Every operation of the game takes a Game&.
struct Game {
    explicit Game(Console& gameConsole) : console(gameConsole) {}

    GameState state;
    DataStream stream;
    Console& console;
};

}  // namespace vantaris
