/*
 * Looks up the current room's exit for the typed letter and moves the player there, or refuses
 * when it is 0.
 */
#include "loop/compass.hpp"

namespace vantaris {

namespace {

int directionOf(std::string_view word) {
    if (word == "N") return EXIT_NORTH;
    if (word == "S") return EXIT_SOUTH;
    if (word == "E") return EXIT_EAST;
    // W needs no test, as the parser sends only N, S, E and W here.
    return EXIT_WEST;
}

}  // namespace

void moveByCompass(Game& game) {
    GameState& state = game.state;
    const int destination = exitOf(state, state.currentRoom, directionOf(state.verbWord));
    if (destination == 0) {
        game.console.printLine("YOU CAN'T GO THERE.");
        return;
    }
    state.currentRoom = destination;
    game.console.printLine("O.K.");
}

}  // namespace vantaris
