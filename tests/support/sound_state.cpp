/*
 * Builds a report on a game state by running its range tests one after another and adding a line
 * of text for each that fails, so one call gathers all the faults it can find instead of stopping
 * at the first.
 */
#include "support/sound_state.hpp"

#include <algorithm>

#include "world/elevator.hpp"
#include "world/names.hpp"

namespace vantaris::testing {

namespace {

// A line is added when `sound` is false: room 0 gives "the room is 0".
void check(std::string& faults, bool sound, const std::string& what, int value) {
    if (!sound) faults += what + " is " + std::to_string(value) + "\n";
}

bool isElevatorStop(int room) {
    return room == kElevator || std::any_of(kElevatorStops.begin(), kElevatorStops.end(),
                                            [room](const auto& stop) { return stop.room == room; });
}

}  // namespace

std::string stateFaults(const GameState& s) {
    std::string faults;
    check(faults, s.currentRoom >= 1 && s.currentRoom <= kRoomCount, "the room", s.currentRoom);
    for (int object = 1; object <= kObjectCount; ++object) {
        const int location = locationOf(s, object);
        // CARRIED is taken as the lowest legal location, so a value below it would be reported.
        check(faults, location >= CARRIED && location <= kRoomCount, "the location of object " + std::to_string(object),
              location);
    }
    check(faults, isElevatorStop(s.elevatorStop), "the elevator's stop", s.elevatorStop);
    check(faults, s.cartridgeInSlot >= 0 && s.cartridgeInSlot <= 4, "the cartridge in the slot", s.cartridgeInSlot);
    check(faults, s.chipsFitted == 0 || s.chipsFitted == 1, "the chips flag", s.chipsFitted);
    check(faults, s.powerCellFitted == 0 || s.powerCellFitted == 1, "the power cell flag", s.powerCellFitted);
    return faults;
}

}  // namespace vantaris::testing
