#include <string>
#include <string_view>

#include "actions/actions.hpp"
#include "actions/push.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {

namespace {

// The elevator's call buttons and the doors they open, by stop.
constexpr int kDetentionStop = 8;
constexpr int kButtonAtDetention = 18;
constexpr int kClosedDoorAtDetention = 16;
constexpr int kOpenDoorAtDetention = 17;

constexpr int kEngineeringStop = 24;
constexpr int kButtonAtEngineering = 74;
constexpr int kClosedDoorAtEngineering = 72;
constexpr int kOpenDoorAtEngineering = 73;

constexpr int kLaunchBayStop = 34;
constexpr int kButtonAtLaunchBay = 95;
constexpr int kClosedDoorAtLaunchBay = 93;
constexpr int kOpenDoorAtLaunchBay = 94;

constexpr int kRepairStop = 17;
constexpr int kButtonAtRepair = 128;
constexpr int kClosedDoorAtRepair = 57;
constexpr int kOpenDoorAtRepair = 56;

// The detention cell's one doorway, seen from the corridor and from inside.
constexpr int kCellCorridor = 50;
constexpr int kCell = 1;
constexpr int kCellButton = 53;
constexpr int kClosedCellDoorOutside = 54;
constexpr int kOpenCellDoorOutside = 55;
constexpr int kClosedCellDoorInside = 1;
constexpr int kOpenCellDoorInside = 52;

constexpr int kBox = 22;
constexpr int kBoxSwitch = 23;
constexpr int kTranslator = 50;

constexpr int kBlackSwitch = 43;
constexpr int kRedLever = 76;

// The launch bay, pressurized from the switch in the bay control room.
constexpr int kBayEntrance = 42;
constexpr int kBaySwitch = 108;
constexpr int kClosedBayDoor = 110;
constexpr int kOpenBayDoor = 111;
constexpr int kRedLight = 112;
constexpr int kGreenLight = 113;

// The escape pod, from outside and in.
constexpr int kOutsideThePod = 47;
constexpr int kInsideThePod = 48;
constexpr int kPodButton = 118;
constexpr int kClosedPodDoor = 116;
constexpr int kOpenPodDoor = 117;
constexpr int kBlueButton = 123;
constexpr int kGreenButton = 124;  // in the pod while the power is off
constexpr int kWhiteButton = 126;
constexpr int kPowerCellContainer = 82;

// The station's voice: the prefix and the message on one line.
void voice(Game& game, std::string_view message) {
    game.console.printLine(game.state.voicePrefix + std::string(message));
}

// The button outside the pod asks for the access code; the right one opens
// the pod without a word, the redrawn room shows the open pod door.
void askPodAccessCode(Game& game) {
    if (game.console.inputValue("ACCESS CODE") != kPodAccessCode) return game.console.printLine("ERROR");
    replaceObject(game.state, kClosedPodDoor, kOpenPodDoor, kOutsideThePod);
}

}  // namespace

// The first row whose object is the pushed one and whose condition holds
// acts; a row whose condition fails lets the search go on.
void handlePush(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int pushed = state.nounObject;

    if (pushed == kButtonAtDetention && !isInPlay(state, kOpenDoorAtDetention)) {
        replaceObject(state, kClosedDoorAtDetention, kOpenDoorAtDetention, kDetentionStop);
        return console.printLine("THE DOOR OPENS");
    }
    if (pushed == kButtonAtEngineering && !isInPlay(state, kOpenDoorAtEngineering)) {
        replaceObject(state, kClosedDoorAtEngineering, kOpenDoorAtEngineering, kEngineeringStop);
        return console.printLine("THE DOOR OPENS");
    }
    if (pushed == kBoxSwitch) {
        // The translator appears wherever the box is: carried or on the floor.
        const int boxPlace = locationOf(state, kBox);
        locationOf(state, kBoxSwitch) = NOT_IN_PLAY;
        replaceObject(state, kBox, kTranslator, boxPlace);
        return voice(game, " TRANSLATOR ACTIVE.");
    }
    if (pushed == kBlackSwitch) {
        voice(game, " COMPUTER ACTIVE");
        return runComputerTerminal(game);
    }
    if (pushed == kButtonAtLaunchBay && !isInPlay(state, kOpenDoorAtLaunchBay)) {
        replaceObject(state, kClosedDoorAtLaunchBay, kOpenDoorAtLaunchBay, kLaunchBayStop);
        return console.printLine("THE DOOR OPENS");
    }
    if (pushed == kCellButton && !isInPlay(state, kOpenCellDoorOutside)) {
        replaceObject(state, kClosedCellDoorOutside, kOpenCellDoorOutside, kCellCorridor);
        replaceObject(state, kClosedCellDoorInside, kOpenCellDoorInside, kCell);
        return console.printLine("THE DOOR OPENS");
    }
    if (pushed == kButtonAtRepair && !isInPlay(state, kOpenDoorAtRepair)) {
        replaceObject(state, kClosedDoorAtRepair, kOpenDoorAtRepair, kRepairStop);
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
        setExit(state, kInsideThePod, EXIT_WEST, 0);
        return console.printLine("THE POD DOOR CLOSES.");
    }
    if (pushed == kWhiteButton) {
        console.printLine("THE POD EXPLODES!");
        endInFailure(game);
    }
    console.printLine("NOTHING HAPPENS.");
}

}  // namespace vantaris
