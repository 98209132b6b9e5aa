#include "frontend/run_game.hpp"

#include "frontend/posix_files.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {

ProgramEnd runGame(Console& console) {
    PosixFiles files;  // the saved game lies in the current directory
    Game game(console, files);
    try {
        startGame(game);
    } catch (const ProgramEnd& end) {
        return end;
    }
}

int exitStatus(const ProgramEnd& end) { return end.how == Ending::Signalled ? 128 + end.signal : 0; }

}  // namespace vantaris
