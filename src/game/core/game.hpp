#pragma once

#include <string_view>

#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "world/data_stream.hpp"
#include "world/game_state.hpp"

namespace vantaris {

// Hears of each location block the game shows: the room's number, which the
// game never shows, its name as shown after "YOU ARE ", the compass exits the
// block lists (a bit each: 1 north, 2 south, 4 east, 8 west) and the command
// line of the turn before, which led here. A front end can draw a map with
// it, knowing only what the player has seen.
class PlaceListener {
public:
    virtual ~PlaceListener() = default;
    virtual void placeShown(int room, std::string_view name, unsigned exits, std::string_view command) = 0;

protected:
    PlaceListener() = default;
    PlaceListener(const PlaceListener&) = default;
    PlaceListener& operator=(const PlaceListener&) = default;
};

// One running game: its state, its own read position in the world data, the
// console it talks through and the files it saves to. Every operation of the
// game takes a Game&.
struct Game {
    Game(Console& gameConsole, FileLayer& gameFiles) : console(gameConsole), files(gameFiles) {}

    GameState state;
    DataStream stream;
    Console& console;
    FileLayer& files;
    PlaceListener* places = nullptr;
};

}  // namespace vantaris
