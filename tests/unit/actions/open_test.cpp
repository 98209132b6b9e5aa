#include <gtest/gtest.h>

#include <string>

#include "support/test_game.hpp"
#include "verb_case.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

const std::string kFailed = "YOU HAVE FAILED !!  TOUGH LUCK.";
const Lines kJammedAndFalls{"IT SEEMS TO BE JAMMED", "SOMETHING FALLS OUT."};
const Lines kMetalBox{"THERE'S NO WAY TO OPEN IT", "YOU CAN'T OPEN THAT."};

class Open : public ::testing::TestWithParam<VerbCase> {};

TEST_P(Open, AnswersAndOpens) { testing::checkCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Open, Open,
    ::testing::Values(
        // Texts of the world data, printed as they stand.
        VerbCase{.name = "CellDoorWontBudge", .room = 1, .typed = "OPEN DOOR", .printed = {"IT WON'T BUDGE"}},
        VerbCase{.name = "SlidingDoor", .room = 8, .typed = "OPEN DOOR", .printed = {"IT'S A SLIDING DOOR"}},
        VerbCase{.name = "LockedDoor", .room = 30, .typed = "OPEN DOOR", .printed = {"IT SEEMS TO BE LOCKED"}},
        VerbCase{.name = "ContainerOnlySaysItIsOpened", .room = 31, .typed = "OPEN CONT", .printed = {"IT IS OPENED"}},
        VerbCase{.name = "ClosedPodDoor", .room = 47, .typed = "OPEN DOOR", .printed = {"IT'S SEALED SHUT"}},

        // The ventilator panels.
        VerbCase{.name = "BathroomPanelWithoutTheSlat", .room = 2, .typed = "OPEN PANE", .printed = {"IT WON'T BUDGE"}},
        VerbCase{.name = "BathroomPanelWithTheSlat",
                 .room = 2,
                 .carried = {3},
                 .typed = "OPEN PANE",
                 .printed = {"IT OPENS."},
                 .after = {{5, NOT_IN_PLAY}, {6, 2}}},
        VerbCase{.name = "DuctPanelNeedsNoTool",
                 .room = 6,
                 .typed = "OPEN PANE",
                 .printed = {"IT OPENS"},
                 .after = {{8, NOT_IN_PLAY}, {9, 6}}},

        // Cabinets.
        VerbCase{.name = "SecurityOfficeCabinet",
                 .room = 14,
                 .typed = "OPEN CABI",
                 .printed = {"IT OPENS."},
                 .after = {{38, NOT_IN_PLAY}, {42, 14}}},
        VerbCase{.name = "OpenCabinetHasNoAnswer",
                 .room = 14,
                 .placed = {{38, NOT_IN_PLAY}, {42, 14}},
                 .typed = "OPEN CABI",
                 .printed = {}},
        VerbCase{.name = "JammedCabinetWithoutTheHammer",
                 .room = 18,
                 .typed = "OPEN CABI",
                 .printed = {"IT SEEMS TO BE JAMMED"}},
        VerbCase{.name = "JammedCabinetWithTheHammer",
                 .room = 18,
                 .carried = {69},
                 .typed = "OPEN CABI",
                 .printed = kJammedAndFalls,
                 .after = {{59, 18}}},
        VerbCase{.name = "JammedCabinetTakesTheCardFromTheHand",
                 .room = 18,
                 .carried = {69, 59},
                 .typed = "OPEN CABI",
                 .printed = kJammedAndFalls,
                 .after = {{59, 18}}},

        // The two doors OPEN opens.
        VerbCase{.name = "CorridorDoor",
                 .room = 51,
                 .typed = "OPEN DOOR",
                 .printed = {"O.K."},
                 .after = {{11, NOT_IN_PLAY}, {12, 51}}},
        VerbCase{.name = "CorridorDoorOpenAlready",
                 .room = 51,
                 .placed = {{11, NOT_IN_PLAY}, {12, 51}},
                 .typed = "OPEN DOOR",
                 .printed = {}},
        VerbCase{.name = "ClosetDoor",
                 .room = 12,
                 .typed = "OPEN DOOR",
                 .printed = {"O.K."},
                 .after = {{30, NOT_IN_PLAY}, {31, 12}}},

        // The mainframe gives up its board once, and again when the board has left play.
        VerbCase{.name = "MainframeWithTheScrewdriver",
                 .room = 23,
                 .carried = {67},
                 .typed = "OPEN MAIN",
                 .printed = {"YOU FOUND SOMETHING."},
                 .after = {{66, 23}}},
        VerbCase{.name = "MainframeWhileTheBoardIsInPlay",
                 .room = 23,
                 .carried = {67, 66},
                 .typed = "OPEN MAIN",
                 .printed = {}},
        VerbCase{.name = "MainframeWithoutTheScrewdriver", .room = 23, .typed = "OPEN MAIN", .printed = {}},

        // The boxes and the guard.
        VerbCase{.name = "MetalBox", .room = 12, .typed = "OPEN BOX", .printed = kMetalBox},
        VerbCase{.name = "BothBoxesPresentTheMetalBoxIsOpened",
                 .room = 33,
                 .carried = {22},
                 .typed = "OPEN BOX",
                 .printed = kMetalBox},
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

        VerbCase{.name = "CotHasNoAnswer", .room = 1, .typed = "OPEN COT", .printed = {}}),
    testing::caseName);

}  // namespace
}  // namespace vantaris
