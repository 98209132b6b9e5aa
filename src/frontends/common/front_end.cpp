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

GameEnd playToEnd(const std::function<void()>& play, const ArrivedSignal& arrived) {
    try {
        play();
    } catch (const GameStop& stop) {
        return stop.why;
    } catch (const ProgramEnd& end) {
        switch (end.how) {
            case Ending::Stopped:
                break;
            case Ending::InputClosed:
                return {GameEnd::Reason::InputClosed};
            case Ending::Interrupted:
                if (const int signo = arrived ? arrived() : 0) return GameEnd::bySignal(signo);
                break;
        }
    }
    return {};
}

}  // namespace vantaris
