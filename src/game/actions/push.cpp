#include <string>
#include <string_view>

#include "actions/actions.hpp"
#include "actions/computer_terminal.hpp"
#include "actions/launch.hpp"
#include "core/ending.hpp"
#include "world/elevator.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

// The station's voice: the prefix and the message on one line.
void voice(Game& game, std::string_view message) {
    game.console.printLine(game.state.voicePrefix + std::string(message));
}

// The button outside the pod asks for the access code; the right one opens
// the pod without a word, the redrawn room shows the open pod door.
void askPodAccessCode(Game& game) {
    if (game.console.inputValue("ACCESS CODE") != kPodAccessCode) return game.console.printLine("ERROR");
    replaceObject(game.state, kClosedPodDoor, kOpenPodDoor, kOutsidePod);
}

}  // namespace

// The first row whose object is the pushed one and whose condition holds
// acts; a row whose condition fails lets the search go on.
void handlePush(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int pushed = state.nounObject;

    // A call button opens its stop's door; once it is open the push goes on
    // down the rows and ends as NOTHING HAPPENS.
    for (const ElevatorStop& stop : kElevatorStops) {
        if (pushed == stop.callButton && !isInPlay(state, stop.openDoor)) {
            replaceObject(state, stop.closedDoor, stop.openDoor, stop.room);
            return console.printLine("THE DOOR OPENS");
        }
    }
    if (pushed == kBoxSwitch) {
        // The translator appears wherever the box is: carried or on the floor.
        const int boxPlace = locationOf(state, kMetalBox);
        locationOf(state, kBoxSwitch) = NOT_IN_PLAY;
        replaceObject(state, kMetalBox, kTranslator, boxPlace);
        return voice(game, " TRANSLATOR ACTIVE.");
    }
    if (pushed == kBlackSwitch) {
        voice(game, " COMPUTER ACTIVE");
        return runComputerTerminal(game);
    }
    if (pushed == kCellButton && !isInPlay(state, kOpenCellDoorOutside)) {
        replaceObject(state, kClosedCellDoorOutside, kOpenCellDoorOutside, kCellCorridor);
        replaceObject(state, kClosedCellDoorInside, kOpenCellDoorInside, kDetentionCell);
        return console.printLine("THE DOOR OPENS");
    }
    if (pushed == kRedLever) {
        console.printLine("YOU ARE ELECTROCUTED!!!!");
        endInFailure(game);
    }
    if (pushed == kBaySwitch) {
        replaceObject(state, kClosedBayDoor, kOpenBayDoor, kBayEntrance);
        locationOf(state, kBaySwitch) = NOT_IN_PLAY;
        replaceObject(state, kRedLight, kGreenLight, kBayEntrance);
        return voice(game, " BAY NOW PRESSURIZED.");
    }
    if (pushed == kPodButton) return askPodAccessCode(game);
    if (pushed == kBlueButton && !isInPlay(state, kGreenButton)) {
        console.printLine("THE POD LURCHES FORWARD!");
        launchEscapePod(game);
    }
    if (pushed == kGreenButton && locationOf(state, kPowerCellContainer) == kPodComponentRoom &&
        state.powerCellFitted == 1) {
        locationOf(state, kGreenButton) = NOT_IN_PLAY;
        return voice(game, " POWER ON");
    }
    if (pushed == kYellowButton) {
        locationOf(state, kYellowButton) = NOT_IN_PLAY;
        setExit(state, kInsidePod, EXIT_WEST, 0);
        return console.printLine("THE POD DOOR CLOSES.");
    }
    if (pushed == kWhiteButton) {
        console.printLine("THE POD EXPLODES!");
        endInFailure(game);
    }
    console.printLine("NOTHING HAPPENS.");
}

}  // namespace vantaris
