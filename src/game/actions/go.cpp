/*
 * Carries out GO: the stream tells where the named object leads, and an object without a passage
 * is refused with nothing changed. The elevator adds its own steps, shutting stop doors and, on
 * leaving the car, using the stop that TURN stored.
 */
#include <array>
#include <optional>

#include "actions/actions.hpp"
#include "core/ending.hpp"
#include "world/elevator.hpp"
#include "world/names.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

void closeStopDoor(GameState& state, const ElevatorStop& stop) {
    replaceObject(state, stop.openDoor, stop.closedDoor, stop.room);
}

}  // namespace

void handleGo(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int object = state.nounObject;

    const std::optional<int> destination = findPassage(game.stream, object);
    if (!destination) {
        return console.printLine(object == kForceBarrier ? "IT SEEMS IMPASSABLE." : "YOU CAN'T GO THERE.");
    }
    state.currentRoom = *destination;

    // Coat and badge must both be in hand; with either missing the game ends here, as endInFailure
    // does not return.
    if (object == kSecurityOfficeDoor && !(isCarried(state, kLabCoat) && isCarried(state, kSmallBadge))) {
        console.printLine("A SECURITY GUARD SHOT YOU");
        endInFailure(game);
    }

    for (const ElevatorStop& stop : kElevatorStops) {
        if (object == stop.openDoor && stop.closesBehindRider) closeStopDoor(state, stop);
    }
    console.printLine("O.K.");

    // Leaving the car: the ride ends at the stop chosen with the handle, and
    // every stop's door shuts.
    if (object == kOpenElevatorDoor) {
        // Replaces the destination taken from the stream above.
        state.currentRoom = state.elevatorStop;
        for (const ElevatorStop& stop : kElevatorStops) closeStopDoor(state, stop);
        console.printLine("THE DOOR CLOSES.");
    }
}

}  // namespace vantaris
