#pragma once

#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "world/data_stream.hpp"
#include "world/game_state.hpp"

namespace vantaris {

// One running game: its state, its own read position in the world data, the
// console it talks through and the files it saves to. Every operation of the
// game takes a Game&.
struct Game {
    Game(Console& gameConsole, FileLayer& gameFiles) : console(gameConsole), files(gameFiles) {}

    GameState state;
    DataStream stream;
    Console& console;
    FileLayer& files;
};

}  // namespace vantaris
