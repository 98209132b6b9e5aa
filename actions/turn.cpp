#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "actions/actions.hpp"
#include "loop/location.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {

namespace {

constexpr int kElevator = 9;
constexpr int kHandle = 24;
constexpr int kOpenElevatorDoor = 25;
constexpr int kClosedElevatorDoor = 26;
constexpr int kTranslator = 50;

// The voice's question is answered on this row, below the redrawn block.
constexpr int kAnswerRow = 8;

struct ElevatorStop {
    std::string_view answer;
    int room;
};

// Compared in this order, exactly as typed.
constexpr std::array<ElevatorStop, 4> kStops{{
    {"DETENTION", 8},
    {"REPAIR", 17},
    {"LAUNCH BAY", 34},
    {"ENGINEERING", 24},
}};

}  // namespace

// The handle only chooses the stop; the ride itself happens when the player
// goes through the door (GO follows elevatorStop).
void handleTurn(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    if (state.nounObject != kHandle) return console.printLine("NOTHING HAPPENS.");
    if (!isCarried(state, kTranslator)) {
        // Without the translator the voice cannot be understood.
        console.printLine(
            "THE DOOR CLOSES, AND YOU HEAR A STRANGE VOICE. YOU ARE TRAPPED  AND SOON SUFFOCATE.");
        endInFailure(game);
    }
    replaceObject(state, kOpenElevatorDoor, kClosedElevatorDoor, kElevator);
    console.printLine("THE DOOR CLOSES, AND");
    console.printLine(state.voicePrefix + "WHERE TO?");
    showLocation(game);
    console.moveCursor(kAnswerRow, 1);
    const std::string answer = console.inputValue("");
    const auto stop = std::ranges::find(kStops, answer, &ElevatorStop::answer);
    if (stop != kStops.end()) {
        state.elevatorStop = stop->room;
        console.printLine("THE DOOR OPENS.");
    } else {
        console.printLine(state.voicePrefix);
        console.printLine("INPUT ERROR");
    }
    replaceObject(state, kClosedElevatorDoor, kOpenElevatorDoor, kElevator);
}

}  // namespace vantaris
