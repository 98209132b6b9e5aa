/*
 * Starts a game on the given console and files, and translates an Ending into the GameEnd that is
 * reported for it.
 */
#include "common/front_end.hpp"

#include "core/game.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {

GameEnd runGame(Console& console, FileLayer& files, const ArrivedSignal& arrived, PlaceListener* places) {
    return playToEnd(
        [&] {
            Game game(console, files);
            game.places = places;
            startGame(game);
        },
        arrived);
}

GameEnd gameEndOf(Ending how, const ArrivedSignal& arrived) {
    switch (how) {
        case Ending::Stopped:
            break;
        case Ending::InputClosed:
            return {GameEnd::Reason::InputClosed};
        case Ending::Interrupted:
            // With no signal to name, `arrived` being empty or giving 0, the default GameEnd is
            // returned, as for Stopped.
            if (const int signo = arrived ? arrived() : 0) return GameEnd::bySignal(signo);
            break;
    }
    return {};
}

}  // namespace vantaris
