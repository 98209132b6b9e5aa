#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/game_end.hpp"
#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "world/game_state.hpp"

namespace vantaris {

// One game, played as runGame plays it, for a page that keeps the game in
// progress in the saved game's format, which every version reads alike: its
// state can be taken at any wait, and a game can start from such a state.
class PlaceListener;  // core/game.hpp

class KeptGame {
public:
    // Plays one game. Given `from` (a saved game's bytes), the game starts
    // where a LOAD of them puts it, or, when SAVE never writes such bytes, at
    // the start as usual; startedFrom() says which.
    GameEnd play(Console& console, FileLayer& files, const std::optional<std::string>& from,
                 PlaceListener* places = nullptr);

    // The running game's state as SAVE writes it.
    std::string state() const;
    bool startedFrom() const { return startedFrom_; }

private:
    const GameState* running_ = nullptr;
    bool startedFrom_ = false;
};

}  // namespace vantaris
