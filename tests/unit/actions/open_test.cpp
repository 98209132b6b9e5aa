/*
 * Checks what OPEN answers and what it changes, with VerbCase entries run through
 * testing::checkCase. Opening a door, panel or cabinet is expected as a swap: the closed object
 * goes to NOT_IN_PLAY and its open counterpart appears in the room. Other cases expect a hidden
 * object to turn up instead, or the game to stop. Several results depend on a carried tool: the
 * slat for the bathroom panel, the hammer for the jammed cabinet, the screwdriver for the
 * mainframe. An empty .printed list is a result in its own right and means that OPEN says nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

using testing::kFailed;
// Even with the hammer the jam is reported first, and then the card drops. Without the hammer the
// first line stands alone, so the second line is what shows that the tool worked.
const Lines kJammedAndFalls{"IT SEEMS TO BE JAMMED", "SOMETHING FALLS OUT."};
// A single OPEN BOX on the metal box gives both lines, in this order. It is also the expected
// answer in room 33 while the metal box is carried, where the small box would otherwise kill the
// player.
const Lines kCannotOpenBox{"THERE'S NO WAY TO OPEN IT", "YOU CAN'T OPEN THAT."};

class Open : public ::testing::TestWithParam<VerbCase> {};

// The cases are written to stand alone: CorridorDoorOpenAlready places the open door itself
// instead of counting on CorridorDoor having opened it.
TEST_P(Open, AnswersAndOpens) { testing::checkCase(GetParam()); }

// The bathroom panel shows the swap: with the slat carried, object 5 leaves play and object 6 lies
// in room 2. Its text ends with a full stop and the duct panel's does not, so the two strings must
// not be merged. The jammed cabinet puts the small card into the storage room even if the player
// already holds it, so the card leaves the hand and is not doubled. The mainframe moves its board
// only with the screwdriver carried, and stays silent while the board is already in play.
INSTANTIATE_TEST_SUITE_P(
    Open, Open,
    ::testing::Values(
        // Texts of the world data, printed as they stand.
        VerbCase{
            .name = "CellDoorWontBudge", .room = kDetentionCell, .typed = "OPEN DOOR", .printed = {"IT WON'T BUDGE"}},
        VerbCase{
            .name = "SlidingDoor", .room = kDetentionStop, .typed = "OPEN DOOR", .printed = {"IT'S A SLIDING DOOR"}},
        VerbCase{.name = "LockedDoor", .room = kLockRoom, .typed = "OPEN DOOR", .printed = {"IT SEEMS TO BE LOCKED"}},
        VerbCase{.name = "ContainerOnlySaysItIsOpened", .room = 31, .typed = "OPEN CONT", .printed = {"IT IS OPENED"}},
        VerbCase{.name = "ClosedPodDoor", .room = kOutsidePod, .typed = "OPEN DOOR", .printed = {"IT'S SEALED SHUT"}},

        // The ventilator panels.
        VerbCase{.name = "BathroomPanelWithoutTheSlat",
                 .room = kBathroom,
                 .typed = "OPEN PANE",
                 .printed = {"IT WON'T BUDGE"}},
        VerbCase{.name = "BathroomPanelWithTheSlat",
                 .room = kBathroom,
                 .carried = {kMetalSlat},
                 .typed = "OPEN PANE",
                 .printed = {"IT OPENS."},
                 .after = {{5, NOT_IN_PLAY}, {6, 2}}},
        VerbCase{.name = "DuctPanelNeedsNoTool",
                 .room = kDuctEnd,
                 .typed = "OPEN PANE",
                 .printed = {"IT OPENS"},
                 .after = {{8, NOT_IN_PLAY}, {9, 6}}},

        // Cabinets.
        VerbCase{.name = "SecurityOfficeCabinet",
                 .room = kSecurityOffice,
                 .typed = "OPEN CABI",
                 .printed = {"IT OPENS."},
                 .after = {{38, NOT_IN_PLAY}, {42, 14}}},
        VerbCase{.name = "OpenCabinetHasNoAnswer",
                 .room = kSecurityOffice,
                 .placed = {{38, NOT_IN_PLAY}, {42, 14}},
                 .typed = "OPEN CABI",
                 .printed = {}},
        VerbCase{.name = "JammedCabinetWithoutTheHammer",
                 .room = kStorageRoom,
                 .typed = "OPEN CABI",
                 .printed = {"IT SEEMS TO BE JAMMED"}},
        VerbCase{.name = "JammedCabinetWithTheHammer",
                 .room = kStorageRoom,
                 .carried = {kHammer},
                 .typed = "OPEN CABI",
                 .printed = kJammedAndFalls,
                 .after = {{kSmallCard, kStorageRoom}}},
        VerbCase{.name = "JammedCabinetTakesTheCardFromTheHand",
                 .room = kStorageRoom,
                 .carried = {kHammer, kSmallCard},
                 .typed = "OPEN CABI",
                 .printed = kJammedAndFalls,
                 .after = {{kSmallCard, kStorageRoom}}},

        // The two doors OPEN opens.
        VerbCase{.name = "CorridorDoor",
                 .room = kCorridorToSmallRoom,
                 .typed = "OPEN DOOR",
                 .printed = {"O.K."},
                 .after = {{11, NOT_IN_PLAY}, {12, 51}}},
        VerbCase{.name = "CorridorDoorOpenAlready",
                 .room = kCorridorToSmallRoom,
                 .placed = {{11, NOT_IN_PLAY}, {12, 51}},
                 .typed = "OPEN DOOR",
                 .printed = {}},
        VerbCase{.name = "ClosetDoor",
                 .room = kRoomWithCloset,
                 .typed = "OPEN DOOR",
                 .printed = {"O.K."},
                 .after = {{30, NOT_IN_PLAY}, {31, 12}}},

        // The mainframe gives up its board once, and again when the board has left play.
        VerbCase{.name = "MainframeWithTheScrewdriver",
                 .room = kMainframeRoom,
                 .carried = {kScrewdriver},
                 .typed = "OPEN MAIN",
                 .printed = {"YOU FOUND SOMETHING."},
                 .after = {{kCircuitBoard, kMainframeRoom}}},
        VerbCase{.name = "MainframeWhileTheBoardIsInPlay",
                 .room = kMainframeRoom,
                 .carried = {kScrewdriver, kCircuitBoard},
                 .typed = "OPEN MAIN",
                 .printed = {}},
        VerbCase{.name = "MainframeWithoutTheScrewdriver", .room = kMainframeRoom, .typed = "OPEN MAIN", .printed = {}},

        // The boxes and the guard.
        VerbCase{.name = "MetalBox", .room = kRoomWithCloset, .typed = "OPEN BOX", .printed = kCannotOpenBox},
        VerbCase{.name = "BothBoxesPresentTheMetalBoxIsOpened",
                 .room = 33,
                 .carried = {kMetalBox},
                 .typed = "OPEN BOX",
                 .printed = kCannotOpenBox},
        VerbCase{.name = "SmallBoxKills",
                 .room = 33,
                 .typed = "OPEN BOX",
                 .printed = {"EVERYTHING GOES BLACK AND YOU DIE", kFailed},
                 .ending = Ending::Stopped},
        VerbCase{.name = "GuardKillsWithoutAWord",
                 .room = 54,
                 .typed = "OPEN GUAR",
                 .printed = {kFailed},
                 .ending = Ending::Stopped},

        VerbCase{.name = "CotHasNoAnswer", .room = kDetentionCell, .typed = "OPEN COT", .printed = {}}),
    testing::caseName);

}  // namespace
}  // namespace vantaris
