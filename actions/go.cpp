#include <array>
#include <optional>

#include "actions/actions.hpp"
#include "loop/turn_loop.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

constexpr int kForceBarrier = 27;
constexpr int kSecurityOfficeDoor = 34;
constexpr int kLabCoat = 32;
constexpr int kSmallBadge = 33;
constexpr int kCarDoor = 25;  // the open door of the elevator car, room 9

// The elevator's stops: the room, its closed and open door objects, and
// whether riding in through the open door closes it behind the player.
struct ElevatorStop {
    int room;
    int closedDoor;
    int openDoor;
    bool closesBehindRider;
};

constexpr std::array<ElevatorStop, 4> kElevatorStops{{
    {8, 16, 17, false},  // detention: stays open until the car is left
    {17, 57, 56, true},  // repair
    {24, 72, 73, true},  // engineering
    {34, 93, 94, true},  // launch bay
}};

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
    if (object == kCarDoor) {
        state.currentRoom = state.elevatorStop;
        for (const ElevatorStop& stop : kElevatorStops) closeStopDoor(state, stop);
        console.printLine("THE DOOR CLOSES.");
    }
}

}  // namespace vantaris
