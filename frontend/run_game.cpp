#include "frontend/run_game.hpp"

#include "loop/turn_loop.hpp"

namespace vantaris {

ProgramEnd runGame(Console& console) {
    Game game(console);
    try {
        startGame(game);
    } catch (const ProgramEnd& end) {
        return end;
    }
}

int exitStatus(const ProgramEnd& end) { return end.how == Ending::Signalled ? 128 + end.signal : 0; }

}  // namespace vantaris
