#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "verb_case.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

const Lines kFound{"YOU FOUND SOMETHING."};
const Lines kNormal{"IT'S NORMAL."};
const Lines kWriting{"THERE'S WRITING ON IT"};

class Exam : public ::testing::TestWithParam<VerbCase> {};

TEST_P(Exam, DescribesOrUncovers) { testing::checkCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Exam,
    ::testing::Values(
        VerbCase{.name = "Meter", .room = 27, .typed = "EXAM METE", .printed = {"IT'S INTO THE RED"}},
        VerbCase{.name = "ContainerStaysEmpty", .room = 31, .typed = "EXAM CONT", .printed = {"IT'S EMPTY"}},
        VerbCase{.name = "SignHasWriting", .room = 56, .typed = "EXAM SIGN", .printed = kWriting},
        VerbCase{.name = "SmallBoxHasWriting", .room = 33, .typed = "EXAM BOX", .printed = kWriting},
        VerbCase{.name = "LabNoteIsNormal", .room = 23, .placed = {{61, 23}}, .typed = "EXAM NOTE", .printed = kNormal},
        VerbCase{.name = "MainframeNoteHasWriting", .room = 23, .typed = "EXAM NOTE", .printed = kWriting},
        VerbCase{.name = "DrawerNoteHasWriting",
                 .room = 35,
                 .placed = {{98, 35}},
                 .typed = "EXAM NOTE",
                 .printed = kWriting},
        VerbCase{.name = "DeskOfTheSecurityOfficeIsNormal", .room = 14, .typed = "EXAM DESK", .printed = kNormal}),
    testing::caseName);

// One case for each reveal rule, in the rules' order.
INSTANTIATE_TEST_SUITE_P(
    Reveals, Exam,
    ::testing::Values(
        VerbCase{.name = "GarbageCan", .room = 7, .typed = "EXAM CAN", .printed = kFound, .after = {{14, 7}}},
        VerbCase{.name = "Cot", .room = 1, .typed = "EXAM COT", .printed = kFound, .after = {{3, 1}}},
        VerbCase{.name = "LookIsExam", .room = 1, .typed = "LOOK COT", .printed = kFound, .after = {{3, 1}}},
        VerbCase{.name = "MetalBoxInTheRoom", .room = 12, .typed = "EXAM BOX", .printed = kFound, .after = {{23, 12}}},
        VerbCase{.name = "GarbagePile",
                 .room = 7,
                 .placed = {{14, 7}},
                 .typed = "EXAM GARB",
                 .printed = kFound,
                 .after = {{41, 7}, {15, 7}}},
        VerbCase{.name = "ClosetTable", .room = 32, .typed = "EXAM TABL", .printed = kFound, .after = {{84, 32}}},
        VerbCase{.name = "LabTable", .room = 22, .typed = "EXAM TABL", .printed = kFound, .after = {{61, 22}}},
        VerbCase{.name = "OpenCabinet",
                 .room = 14,
                 .placed = {{38, NOT_IN_PLAY}, {42, 14}},
                 .typed = "EXAM CABI",
                 .printed = kFound,
                 .after = {{40, 14}, {39, 14}}},
        VerbCase{.name = "StrangeDeviceCarried",
                 .room = 1,
                 .carried = {89},
                 .typed = "EXAM DEVI",
                 .printed = {"IT'S A CLOAKING DEVICE"},
                 .after = {{90, CARRIED}, {89, NOT_IN_PLAY}}},
        VerbCase{.name = "CircuitBoardInTheRoom",
                 .room = 23,
                 .placed = {{66, 23}},
                 .typed = "EXAM BOAR",
                 .printed = {"IT'S A COMPUTER CARD"},
                 .after = {{127, 23}, {66, NOT_IN_PLAY}}},
        VerbCase{.name = "OfficeDesk", .room = 35, .typed = "EXAM DESK", .printed = kFound, .after = {{97, 35}}},
        VerbCase{.name = "DeskDrawer",
                 .room = 35,
                 .placed = {{97, 35}},
                 .typed = "EXAM DRAW",
                 .printed = kFound,
                 .after = {{98, 35}}},
        VerbCase{.name = "BayControlPanel",
                 .room = 40,
                 .typed = "EXAM PANE",
                 .printed = kFound,
                 .after = {{108, 40}, {109, 40}}},
        VerbCase{.name = "PodControlPanel",
                 .room = 48,
                 .typed = "EXAM PANE",
                 .printed = kFound,
                 .after = {{122, 48}, {123, 48}, {124, 48}, {125, 48}, {126, 48}}}),
    testing::caseName);

INSTANTIATE_TEST_SUITE_P(
    Again, Exam,
    ::testing::Values(
        // A rule whose object is in play has fired: the fixture is normal now.
        VerbCase{.name = "CotWithTheSlatFound", .room = 1, .placed = {{3, 1}}, .typed = "EXAM COT", .printed = kNormal},
        VerbCase{.name = "OfficeDeskWithTheDrawerFound",
                 .room = 35,
                 .placed = {{97, 35}},
                 .typed = "EXAM DESK",
                 .printed = kNormal},
        // Only the red button is tested: the panel never uncovers the others again.
        VerbCase{.name = "PodPanelWhileTheRedButtonStays",
                 .room = 48,
                 .placed = {{122, 48}},
                 .typed = "EXAM PANE",
                 .printed = kNormal},
        // An object that has left play is uncovered again with the rest of its rule.
        VerbCase{.name = "GarbageAfterTheKeyWasUsedUp",
                 .room = 7,
                 .carried = {15},
                 .placed = {{14, 7}},
                 .typed = "EXAM GARB",
                 .printed = kFound,
                 .after = {{41, 7}, {15, 7}}},
        // The box, the device and the board have no condition.
        VerbCase{.name = "CarriedBoxTakesTheSwitchBeyondTheLimit",
                 .room = 1,
                 .carried = {22, 32, 33, 36, 69, 82},
                 .typed = "EXAM BOX",
                 .printed = kFound,
                 .after = {{23, CARRIED}}},
        VerbCase{.name = "CarriedBoxFetchesTheSwitchFromElsewhere",
                 .room = 1,
                 .carried = {22},
                 .placed = {{23, 12}},
                 .typed = "EXAM BOX",
                 .printed = kFound,
                 .after = {{23, CARRIED}}},
        VerbCase{.name = "BoardAgainTakesTheCardFromTheHand",
                 .room = 23,
                 .carried = {127},
                 .placed = {{66, 23}},
                 .typed = "EXAM BOAR",
                 .printed = {"IT'S A COMPUTER CARD"},
                 .after = {{127, 23}, {66, NOT_IN_PLAY}}}),
    testing::caseName);

}  // namespace
}  // namespace vantaris
