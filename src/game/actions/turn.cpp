#include <algorithm>
#include <string>

#include "actions/actions.hpp"
#include "core/ending.hpp"
#include "core/location.hpp"
#include "world/elevator.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

// The voice's question is answered on this row, below the redrawn block.
constexpr int kAnswerRow = 8;

}  // namespace

// The handle only chooses the stop; the ride itself happens when the player
// goes through the door (GO follows elevatorStop).
void handleTurn(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    if (state.nounObject != kHandle) return console.printLine("NOTHING HAPPENS.");
    if (!isCarried(state, kTranslator)) {
        // Without the translator the voice cannot be understood.
        console.printLine("THE DOOR CLOSES, AND YOU HEAR A STRANGE VOICE. YOU ARE TRAPPED  AND SOON SUFFOCATE.");
        endInFailure(game);
    }
    replaceObject(state, kOpenElevatorDoor, kClosedElevatorDoor, kElevator);
    console.printLine("THE DOOR CLOSES, AND");
    console.printLine(state.voicePrefix + "WHERE TO?");
    showLocation(game);
    console.moveCursor(kAnswerRow, 1);
    const std::string answer = console.inputValue("");
    const auto stop = std::find_if(kElevatorStops.begin(), kElevatorStops.end(),
                                   [&answer](const ElevatorStop& candidate) { return candidate.answer == answer; });
    if (stop != kElevatorStops.end()) {
        state.elevatorStop = stop->room;
        console.printLine("THE DOOR OPENS.");
    } else {
        console.printLine(state.voicePrefix);
        console.printLine("INPUT ERROR");
    }
    replaceObject(state, kClosedElevatorDoor, kOpenElevatorDoor, kElevator);
}

}  // namespace vantaris
