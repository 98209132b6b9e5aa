#include <string_view>

#include "actions/launch.hpp"
#include "console/program_end.hpp"
#include "core/ending.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

// Only a part lying in the component room counts, not one the player carries there.
bool inComponentRoom(const GameState& state, int object) { return locationOf(state, object) == kPodComponentRoom; }

[[noreturn]] void dieWith(Game& game, std::string_view message) {
    game.console.printLine(message);
    endInFailure(game);
}

}  // namespace

// The first test that fails decides how the player dies; passing all four is the escape.
void launchEscapePod(Game& game) {
    const GameState& state = game.state;
    if (isInPlay(state, kYellowButton)) dieWith(game, "YOU ARE SUCKED INTO SPACE!");
    if (!inComponentRoom(state, kNavigationCard) || !inComponentRoom(state, kComputerCard) || state.chipsFitted == 0)
        dieWith(game, "THE POD CRASHES INTO AN ASTEROID!");
    if (!inComponentRoom(state, kCloakingDevice)) dieWith(game, "THE POD IS LASERED TO PIECES!");
    if (!isCarried(state, kFlightSuit)) dieWith(game, "THE PRESSURE CRUSHES YOUR BODY!");
    game.console.printLine("HUMANS SOON FIND YOU!!");
    game.console.printLine("YOU ACCOMPLISHED WHAT WAS SAID IMPOSSIBLE!  HURRAY!");
    stopProgram();
}

}  // namespace vantaris
