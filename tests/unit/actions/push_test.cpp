/*
 * Checks PUSH: buttons, switches and a lever, then the two longer outcomes it can start, the
 * computer dialogue and the launch of the pod. Plain pushes are written as VerbCase entries.
 * TerminalCase and LaunchCase hold just what varies in their dialogues, and the asPush overloads
 * turn them into a full VerbCase, so all three tables end in testing::checkCase. Lines typed at a
 * prompt after the command go into .answers. Two direct tests look at what they need from a
 * TestGame itself: the exits of the pod and the rows of the screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::TestGame;

using testing::kFailed;

using Place = testing::Placement;
using testing::VerbCase;

class Push : public ::testing::TestWithParam<VerbCase> {};

// Order matters where one word fits several objects. In BoxSwitchBeforeBaySwitch the box's switch
// 23 is carried and the bay switch 108 is in the room; PUSH SWIT must act on 23 alone, so 108
// stays in room 40 and the closed door 110 stays in room 42.
TEST_P(Push, ActsByTheFirstMatchingRow) { testing::checkCase(GetParam()); }

// A stop button swaps the door pair once, such as 16 for 17 at detention, and a second push
// changes nothing. Object and place numbers overlap here too: {55, 50} puts an open door in room
// 50, while {50, CARRIED} is the translator. The pod code is compared exactly except for leading
// blanks, and a wrong code does not shut a door that is already open. Green needs both the fitted
// cell and the container left in the component room. White works with the power still off, and red
// does nothing even with it on.
INSTANTIATE_TEST_SUITE_P(
    Rows, Push,
    ::testing::Values(
        // The elevator's call buttons open the door at their stop, once.
        VerbCase{.name = "DetentionStopButton",
                 .room = kDetentionStop,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .printed = {"THE DOOR OPENS"},
                 .after = {{kOpenDoorAtDetention, kDetentionStop}, {16, NOT_IN_PLAY}}},
        VerbCase{.name = "DetentionStopDoorAlreadyOpen",
                 .room = kDetentionStop,
                 .placed = {{16, NOT_IN_PLAY}, {17, 8}},
                 .typed = "PUSH BUTT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kOpenDoorAtDetention, kDetentionStop}, {16, NOT_IN_PLAY}}},
        VerbCase{.name = "EngineeringStopButton",
                 .room = kEngineeringStop,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .printed = {"THE DOOR OPENS"},
                 .after = {{kOpenDoorAtEngineering, kEngineeringStop}, {72, NOT_IN_PLAY}}},
        VerbCase{.name = "EngineeringStopDoorAlreadyOpen",
                 .room = kEngineeringStop,
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .typed = "PUSH BUTT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kOpenDoorAtEngineering, kEngineeringStop}}},
        VerbCase{.name = "LaunchBayStopButton",
                 .room = kLaunchBayStop,
                 .placed = {},
                 .typed = "PUSH BUTTON",
                 .printed = {"THE DOOR OPENS"},
                 .after = {{kOpenDoorAtLaunchBay, kLaunchBayStop}, {93, NOT_IN_PLAY}}},
        VerbCase{.name = "LaunchBayStopDoorAlreadyOpen",
                 .room = kLaunchBayStop,
                 .placed = {{93, NOT_IN_PLAY}, {94, 34}},
                 .typed = "PUSH BUTT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kOpenDoorAtLaunchBay, kLaunchBayStop}}},
        VerbCase{.name = "RepairStopButton",
                 .room = kRepairStop,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .printed = {"THE DOOR OPENS"},
                 .after = {{kOpenDoorAtRepair, kRepairStop}, {57, NOT_IN_PLAY}}},
        VerbCase{.name = "RepairStopDoorAlreadyOpen",
                 .room = kRepairStop,
                 .placed = {{57, NOT_IN_PLAY}, {56, 17}},
                 .typed = "PUSH BUTT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kOpenDoorAtRepair, kRepairStop}}},
        // The cell button opens the one doorway on both of its sides.
        VerbCase{.name = "CellButtonOpensBothSides",
                 .room = kCellCorridor,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .printed = {"THE DOOR OPENS"},
                 .after = {{54, NOT_IN_PLAY}, {55, 50}, {1, NOT_IN_PLAY}, {52, 1}}},
        VerbCase{.name = "CellButtonSecondPush",
                 .room = kCellCorridor,
                 .placed = {{54, NOT_IN_PLAY}, {55, 50}, {1, NOT_IN_PLAY}, {52, 1}},
                 .typed = "PUSH BUTT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kOpenCellDoorOutside, kCellCorridor}, {kOpenCellDoorInside, kDetentionCell}}},
        // The box's switch: the translator takes the box's place, carried or not.
        VerbCase{.name = "BoxSwitchCarried",
                 .room = 3,
                 .placed = {{22, CARRIED}, {23, CARRIED}},
                 .typed = "PUSH SWIT",
                 .printed = {"A VOICE SAYS: TRANSLATOR ACTIVE."},
                 .after = {{50, CARRIED}, {22, NOT_IN_PLAY}, {23, NOT_IN_PLAY}}},
        VerbCase{.name = "BoxSwitchOnTheFloor",
                 .room = kRoomWithCloset,
                 .placed = {{kMetalBox, kRoomWithCloset}, {kBoxSwitch, kRoomWithCloset}},
                 .typed = "PUSH SWIT",
                 .printed = {"A VOICE SAYS: TRANSLATOR ACTIVE."},
                 .after = {{kTranslator, kRoomWithCloset}, {22, NOT_IN_PLAY}, {23, NOT_IN_PLAY}}},
        // SWIT names the box's switch, the lower number, when both are present.
        VerbCase{.name = "BoxSwitchBeforeBaySwitch",
                 .room = kBayControlRoom,
                 .placed = {{22, CARRIED}, {23, CARRIED}, {108, 40}},
                 .typed = "PUSH SWIT",
                 .printed = {"A VOICE SAYS: TRANSLATOR ACTIVE."},
                 .after = {{50, CARRIED}, {22, NOT_IN_PLAY}, {23, NOT_IN_PLAY}, {108, 40}, {110, 42}}},
        VerbCase{.name = "BaySwitchPressurizes",
                 .room = kBayControlRoom,
                 .placed = {{kBaySwitch, kBayControlRoom}},
                 .typed = "PUSH SWIT",
                 .printed = {"A VOICE SAYS: BAY NOW PRESSURIZED."},
                 .after = {{110, NOT_IN_PLAY}, {111, 42}, {108, NOT_IN_PLAY}, {112, NOT_IN_PLAY}, {113, 42}}},
        VerbCase{.name = "RedLever",
                 .room = 27,
                 .placed = {},
                 .typed = "PUSH LEVE",
                 .printed = {"YOU ARE ELECTROCUTED!!!!", kFailed},
                 .after = {},
                 .ending = Ending::Stopped},
        // The button outside the pod and its access code.
        VerbCase{.name = "PodCodeRight",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {"TAU OMICRON"},
                 .printed = {"ACCESS CODE? TAU OMICRON"},
                 .after = {{116, NOT_IN_PLAY}, {117, 47}}},
        VerbCase{.name = "PodCodeWithLeadingBlanks",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {"  TAU OMICRON"},
                 .printed = {"ACCESS CODE?   TAU OMICRON"},
                 .after = {{116, NOT_IN_PLAY}, {117, 47}}},
        VerbCase{.name = "PodCodeWithTrailingBlank",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {"TAU OMICRON "},
                 .printed = {"ACCESS CODE? TAU OMICRON", "ERROR"},
                 .after = {{kClosedPodDoor, kOutsidePod}, {117, NOT_IN_PLAY}}},
        VerbCase{.name = "PodCodeLowerCase",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {"tau omicron"},
                 .printed = {"ACCESS CODE? tau omicron", "ERROR"},
                 .after = {{kClosedPodDoor, kOutsidePod}, {117, NOT_IN_PLAY}}},
        VerbCase{.name = "PodCodeTheComputersCode",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {"MERIDIAN FOX"},
                 .printed = {"ACCESS CODE? MERIDIAN FOX", "ERROR"},
                 .after = {{kClosedPodDoor, kOutsidePod}, {117, NOT_IN_PLAY}}},
        VerbCase{.name = "PodCodeWrongWhileOpen",
                 .room = kOutsidePod,
                 .placed = {{116, NOT_IN_PLAY}, {117, 47}},
                 .typed = "PUSH BUTT",
                 .answers = {"TAU"},
                 .printed = {"ACCESS CODE? TAU", "ERROR"},
                 .after = {{116, NOT_IN_PLAY}, {117, 47}}},
        VerbCase{.name = "PodCodeRightWhileOpen",
                 .room = kOutsidePod,
                 .placed = {{116, NOT_IN_PLAY}, {117, 47}},
                 .typed = "PUSH BUTT",
                 .answers = {"TAU OMICRON"},
                 .printed = {"ACCESS CODE? TAU OMICRON"},
                 .after = {{116, NOT_IN_PLAY}, {117, 47}}},
        VerbCase{.name = "PodCodeInputEnds",
                 .room = kOutsidePod,
                 .placed = {},
                 .typed = "PUSH BUTT",
                 .answers = {},
                 .printed = {"ACCESS CODE?"},
                 .after = {{kClosedPodDoor, kOutsidePod}},
                 .ending = Ending::InputClosed},
        // The pod's buttons.
        VerbCase{.name = "BlueWithThePowerOff",
                 .room = kInsidePod,
                 .placed = {{kBlueButton, kInsidePod}, {kGreenButton, kInsidePod}},
                 .typed = "PUSH BLUE",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kBlueButton, kInsidePod}, {kGreenButton, kInsidePod}}},
        VerbCase{.name = "GreenPowersOn",
                 .room = kInsidePod,
                 .placed = {{kGreenButton, kInsidePod}, {kPowerCellContainer, kPodComponentRoom}},
                 .machinery = {.powerCellFitted = 1},
                 .typed = "PUSH GREE",
                 .printed = {"A VOICE SAYS: POWER ON"},
                 .after = {{124, NOT_IN_PLAY}}},
        VerbCase{.name = "GreenWithTheContainerCarried",
                 .room = kInsidePod,
                 .placed = {{kGreenButton, kInsidePod}, {82, CARRIED}},
                 .machinery = {.powerCellFitted = 1},
                 .typed = "PUSH GREE",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kGreenButton, kInsidePod}}},
        VerbCase{.name = "GreenWithoutTheCell",
                 .room = kInsidePod,
                 .placed = {{kGreenButton, kInsidePod}, {kPowerCellContainer, kPodComponentRoom}},
                 .machinery = {.powerCellFitted = 0},
                 .typed = "PUSH GREE",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kGreenButton, kInsidePod}}},
        VerbCase{.name = "YellowClosesThePodDoor",
                 .room = kInsidePod,
                 .placed = {{kYellowButton, kInsidePod}},
                 .typed = "PUSH YELL",
                 .printed = {"THE POD DOOR CLOSES."},
                 .after = {{125, NOT_IN_PLAY}}},
        VerbCase{.name = "RedDoesNothing",
                 .room = kInsidePod,
                 .placed = {{kRedButton, kInsidePod}, {124, NOT_IN_PLAY}},
                 .typed = "PUSH RED",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kRedButton, kInsidePod}}},
        VerbCase{.name = "WhiteDestroysThePod",
                 .room = kInsidePod,
                 .placed = {{kWhiteButton, kInsidePod}, {kGreenButton, kInsidePod}},
                 .typed = "PUSH WHIT",
                 .printed = {"THE POD EXPLODES!", kFailed},
                 .after = {},
                 .ending = Ending::Stopped},
        // Anything else present.
        VerbCase{.name = "TheCot",
                 .room = kDetentionCell,
                 .placed = {},
                 .typed = "PUSH COT",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kSmallCot, kDetentionCell}}},
        VerbCase{.name = "AClosedDoor",
                 .room = kDetentionCell,
                 .placed = {},
                 .typed = "PUSH DOOR",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{kClosedCellDoorInside, kDetentionCell}, {52, NOT_IN_PLAY}}},
        VerbCase{.name = "TheTranslator",
                 .room = kElevator,
                 .placed = {{50, CARRIED}},
                 .typed = "PUSH TRAN",
                 .printed = {"NOTHING HAPPENS."},
                 .after = {{50, CARRIED}}}),
    testing::caseName);

// The yellow button closes the pod door, and the way out must vanish with it. The test reads the
// exits directly, since the table case for the same button looks only at the printed line and at
// object 125 leaving play.
TEST(PushYellow, TakesAwayThePodsWestExitOnly) {
    TestGame t;
    t.at(kInsidePod).with(kYellowButton, kInsidePod);
    t.command("PUSH YELL");
    // The way north to room 49 has to survive, which guards against a push that clears every exit
    // of room 48.
    EXPECT_EQ(exitOf(t.state(), 48, EXIT_NORTH), 49);
    EXPECT_EQ(exitOf(t.state(), 48, EXIT_SOUTH), 0);
    EXPECT_EQ(exitOf(t.state(), 48, EXIT_EAST), 0);
    // Zero means there is no exit, so this is the exit that the closed door removes.
    EXPECT_EQ(exitOf(t.state(), 48, EXIT_WEST), 0);
}

// The speaker's prefix and the message must share one row. The table cases name the expected text,
// while this one pins where it lands on the screen.
TEST(PushVoice, IsOneLineOnTheScreen) {
    TestGame t;
    t.at(kBayControlRoom).with(kBaySwitch, kBayControlRoom);
    t.command("PUSH SWIT");
    EXPECT_EQ(t.row(23), "A VOICE SAYS: BAY NOW PRESSURIZED.");
    // The typed command sits directly above the answer. A message spread over two rows, or a blank
    // row between them, would push it higher than row 22.
    EXPECT_EQ(t.row(22), "YOUR ACTION? PUSH SWIT");
}

// The computer terminal: the typed lines after PUSH BLAC and what it prints.
struct TerminalCase {
    // Becomes the name of the VerbCase and so part of the test's name; googletest wants such names
    // to be unique within the suite.
    const char* name;
    // 0 stands for an empty slot; 1 to 4 select which text GAMMA prints after CARTRIDGE OUTPUT.
    int cartridgeInSlot;
    // Lines fed to the prompts in order, first to last. The views do not own their text, which
    // works here because string literals live for the whole run; a view of a temporary string
    // would dangle.
    std::vector<std::string_view> typed;
    // Only what follows the COMPUTER ACTIVE line, since asPush puts that line in front. Prompt and
    // typed answer form one expected line.
    Lines printed;
    // Left empty where DELTA closes the dialogue; the case whose input runs out in the middle sets
    // InputClosed.
    std::optional<Ending> ending;
};

// Typed after PUSH BLAC in room 15, with the cartridge in the slot.
VerbCase asPush(const TerminalCase& c) {
    // Every dialogue starts with this line, so it is added here once; the case's own lines must
    // follow it to keep the order on the screen.
    Lines printed{"A VOICE SAYS: COMPUTER ACTIVE"};
    printed.insert(printed.end(), c.printed.begin(), c.printed.end());
    return {.name = c.name,
            .room = 15,
            .machinery = {.cartridgeInSlot = c.cartridgeInSlot},
            .typed = "PUSH BLAC",
            .answers = c.typed,
            .printed = printed,
            .ending = c.ending};
}

class Terminal : public ::testing::TestWithParam<TerminalCase> {};

// The dialogue is one PUSH command: all the typed lines are consumed inside it until DELTA or the
// end of the input.
TEST_P(Terminal, AnswersEachCommandUntilDelta) { testing::checkCase(asPush(GetParam())); }

// A wrong code is not just refused but tried as a command. After ALPHA, typing DELTA at the CODE
// prompt gives COMPUTER OFF at once, with no ERROR before it. ALPHA is the exception: at that
// prompt it gives ERROR and does not ask for a code again, so the MERIDIAN FOX typed next is read
// as a command and fails too. Unlike the pod's code, a command with a leading blank is an error.
// The trailing blank in one code makes it wrong, though the expected echo line shows no blank.
INSTANTIATE_TEST_SUITE_P(
    Push, Terminal,
    ::testing::Values(
        TerminalCase{"DeltaAtOnce", 0, {"DELTA"}, {"COMPUTER COMMAND: DELTA", "COMPUTER OFF"}, {}},
        TerminalCase{
            "AlphaWithTheCode",
            0,
            {"ALPHA", "MERIDIAN FOX", "DELTA"},
            {"COMPUTER COMMAND: ALPHA", "CODE: MERIDIAN FOX", "TAU OMICRON", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
            {}},
        TerminalCase{"AlphaWithAWrongCode",
                     0,
                     {"ALPHA", "MERIDIAN", "DELTA"},
                     {"COMPUTER COMMAND: ALPHA", "CODE: MERIDIAN", "ERROR", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{
            "CodeWithATrailingBlank",
            0,
            {"ALPHA", "MERIDIAN FOX ", "DELTA"},
            {"COMPUTER COMMAND: ALPHA", "CODE: MERIDIAN FOX", "ERROR", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
            {}},
        // A wrong code is answered as a command.
        TerminalCase{"DeltaAtTheCodePrompt",
                     0,
                     {"ALPHA", "DELTA"},
                     {"COMPUTER COMMAND: ALPHA", "CODE: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"BetaAtTheCodePrompt",
                     0,
                     {"ALPHA", "BETA", "DELTA"},
                     {"COMPUTER COMMAND: ALPHA", "CODE: BETA", "PORT ENGINE TUBE, ESCAPE POD",
                      "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"GammaAtTheCodePrompt",
                     2,
                     {"ALPHA", "GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: ALPHA", "CODE: GAMMA", "CARTRIDGE OUTPUT:",
                      "ALL OCCUPANTS MUST WEAR FLIGHT SUITS.", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"AlphaAtTheCodePromptIsAnError",
                     0,
                     {"ALPHA", "ALPHA", "MERIDIAN FOX", "DELTA"},
                     {"COMPUTER COMMAND: ALPHA", "CODE: ALPHA", "ERROR", "COMPUTER COMMAND: MERIDIAN FOX", "ERROR",
                      "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{
            "Beta",
            0,
            {"BETA", "DELTA"},
            {"COMPUTER COMMAND: BETA", "PORT ENGINE TUBE, ESCAPE POD", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
            {}},
        // Whole lines count: case, blanks and commas.
        TerminalCase{"LowerCaseAlpha",
                     0,
                     {"alpha", "DELTA"},
                     {"COMPUTER COMMAND: alpha", "ERROR", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"LeadingBlank",
                     0,
                     {" BETA", "DELTA"},
                     {"COMPUTER COMMAND:  BETA", "ERROR", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"Comma",
                     0,
                     {"BETA,GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: BETA,GAMMA", "ERROR", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        // GAMMA shows the cartridge in the slot.
        TerminalCase{"GammaWithoutCartridge",
                     0,
                     {"GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: GAMMA", "NO CARTRIDGE IN SLOT", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"GammaWithCartridge1",
                     1,
                     {"GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: GAMMA", "CARTRIDGE OUTPUT:",
                      "FIRST YOU MUST ACCESS THE POD WITH THE RIGHT CODE.", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"GammaWithCartridge2",
                     2,
                     {"GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: GAMMA", "CARTRIDGE OUTPUT:", "ALL OCCUPANTS MUST WEAR FLIGHT SUITS.",
                      "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{"GammaWithCartridge3",
                     3,
                     {"GAMMA", "DELTA"},
                     {"COMPUTER COMMAND: GAMMA",
                      "CARTRIDGE OUTPUT:", "ALL POD ELECTRONIC PARTS MUST BE IN THE POD COMPONENT ROOM.",
                      "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
                     {}},
        TerminalCase{
            "GammaWithCartridge4",
            4,
            {"GAMMA", "DELTA"},
            {"COMPUTER COMMAND: GAMMA", "CARTRIDGE OUTPUT:", "POD CONTROLS:", " POWER: BLUE", " POD DOOR: GREEN",
             " DESTRUCT: YELLOW", " LAUNCH: RED", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"},
            {}},
        // Without DELTA the dialogue goes on until the input ends.
        TerminalCase{"InputEnds",
                     0,
                     {"BETA"},
                     {"COMPUTER COMMAND: BETA", "PORT ENGINE TUBE, ESCAPE POD", "COMPUTER COMMAND:"},
                     Ending::InputClosed}),
    testing::caseName);

// The launch from room 48, everything in place unless a case changes it.
struct LaunchCase {
    const char* name;
    // Departures from the ready pod, as {object, place}; an empty list means everything stays in
    // place.
    std::vector<Place> changes;
    // 1 when the chips are fitted. It is separate from the placements because the chips count as
    // machinery state, not as an object lying somewhere.
    int chipsFitted;
    // The lines after the pod lurches forward, which asPush adds in front.
    Lines outcome;
};

// Everything in place for the escape, then the case's changes, then PUSH BLUE.
VerbCase asPush(const LaunchCase& c) {
    // Two conditions are stored as missing buttons: 124, the green one, is out of play once the
    // power is on, and 125, the yellow one, once the pod door is closed. The navigation card 121,
    // the computer card 127 and the cloaking device 90 must lie in room 49, and the flight suit 99
    // must be carried. Object 123 is in room 48 so that BLUE has something to name.
    std::vector<Place> placed{{123, 48}, {124, NOT_IN_PLAY}, {125, NOT_IN_PLAY}, {121, 49},
                              {127, 49}, {90, 49},           {99, CARRIED}};
    // Changes go after the defaults because they may name the same object again, and the later
    // entry has to win: PodDoorOpen adds {125, 48} behind {125, NOT_IN_PLAY}. Inserted in front,
    // it would be undone and the case would expect a door that is not open.
    placed.insert(placed.end(), c.changes.begin(), c.changes.end());
    Lines printed{"THE POD LURCHES FORWARD!"};
    printed.insert(printed.end(), c.outcome.begin(), c.outcome.end());
    // Ending::Stopped holds for all launches, the successful escape included, so the printed
    // outcome is what tells winning from losing.
    return {.name = c.name,
            .room = kInsidePod,
            .placed = placed,
            .machinery = {.chipsFitted = c.chipsFitted},
            .typed = "PUSH BLUE",
            .printed = printed,
            .ending = Ending::Stopped};
}

class Launch : public ::testing::TestWithParam<LaunchCase> {};

// The conditions are tested in a fixed order and the first failure alone decides the text, so
// exactly one cause of death is printed even when several things are wrong.
TEST_P(Launch, EndsTheGameByTheFirstFailingTest) { testing::checkCase(asPush(GetParam())); }

// Two cases pin the order. With the door open and nothing else in place, the player is still
// sucked into space, so the door comes first. With the chips unfitted and the cloaking device
// carried, the asteroid wins over the lasers, so the electronics come before the cloak. Either
// card out of place or unfitted chips give the same asteroid text. Being close is not enough: the
// computer card in room 48 instead of 49 fails, and so does the flight suit lying in the pod
// instead of being carried.
INSTANTIATE_TEST_SUITE_P(
    Push, Launch,
    ::testing::Values(
        LaunchCase{"Escape", {}, 1, {"HUMANS SOON FIND YOU!!", "YOU ACCOMPLISHED WHAT WAS SAID IMPOSSIBLE!  HURRAY!"}},
        LaunchCase{"PodDoorOpen", {{125, 48}}, 1, {"YOU ARE SUCKED INTO SPACE!", kFailed}},
        LaunchCase{"PodDoorOpenAndNothingInPlace",
                   {{125, 48}, {121, 32}, {127, NOT_IN_PLAY}, {90, NOT_IN_PLAY}, {99, 41}},
                   0,
                   {"YOU ARE SUCKED INTO SPACE!", kFailed}},
        LaunchCase{"NavigationCardCarried", {{121, CARRIED}}, 1, {"THE POD CRASHES INTO AN ASTEROID!", kFailed}},
        LaunchCase{"ComputerCardInThePod", {{127, 48}}, 1, {"THE POD CRASHES INTO AN ASTEROID!", kFailed}},
        LaunchCase{"ChipsNotFitted", {}, 0, {"THE POD CRASHES INTO AN ASTEROID!", kFailed}},
        LaunchCase{"ChipsAndCloakMissing", {{90, CARRIED}}, 0, {"THE POD CRASHES INTO AN ASTEROID!", kFailed}},
        LaunchCase{"CloakingDeviceCarried", {{90, CARRIED}}, 1, {"THE POD IS LASERED TO PIECES!", kFailed}},
        LaunchCase{"FlightSuitOnTheFloor", {{99, 48}}, 1, {"THE PRESSURE CRUSHES YOUR BODY!", kFailed}}),
    testing::caseName);

}  // namespace
}  // namespace vantaris
