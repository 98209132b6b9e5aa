#include "common/front_end.hpp"

#include "core/game.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {

Ending runGame(Console& console, FileLayer& files, PlaceListener* places) {
    Game game(console, files);
    game.places = places;
    try {
        startGame(game);
    } catch (const ProgramEnd& end) {
        return end.how;
    }
}

}  // namespace vantaris
