/*
 * Carries out GET and DROP by rewriting the object's location, being carried counting as one more
 * location beside the rooms. The switch on the metal box is an object of its own, so both handlers
 * realign it after the move.
 */
#include "actions/actions.hpp"
#include "world/names.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

constexpr int kCarryLimit = 6;

int countCarried(const GameState& state) {
    int count = 0;
    for (int object = 1; object <= kObjectCount; ++object) {
        if (isCarried(state, object)) ++count;
    }
    return count;
}

// Once the switch on the box has been found it goes wherever the box goes.
void keepSwitchWithBox(GameState& state) {
    if (isInPlay(state, kBoxSwitch)) locationOf(state, kBoxSwitch) = locationOf(state, kMetalBox);
}

}  // namespace

void handleGet(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int object = state.nounObject;

    // Recounted from the locations because other verbs, such as PUT, take objects out of hand
    // without updating the count.
    state.carriedCount = countCarried(state);
    if (!isPortable(game.stream, object)) return console.printLine("YOU CAN'T GET THAT.");
    // Tested before the next check, so with six objects in hand even GET of a carried one gets
    // this answer.
    if (state.carriedCount >= kCarryLimit) return console.printLine("YOU CAN'T CARRY ANYMORE.");
    if (isCarried(state, object)) return console.printLine("YOU ALREADY HAVE IT.");
    locationOf(state, object) = CARRIED;
    keepSwitchWithBox(state);
    console.printLine("O.K.");
}

void handleDrop(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int object = state.nounObject;

    if (!isCarried(state, object)) return console.printLine("YOU DON'T HAVE THAT!");
    locationOf(state, object) = state.currentRoom;
    keepSwitchWithBox(state);
    console.printLine("O.K.");
}

}  // namespace vantaris
