/*
 * Checks what EXAM, and LOOK in one case, prints and which objects it brings into play. Each case
 * is a row of data: the room, the objects carried or placed beforehand, the typed command, the
 * expected lines and the expected locations afterwards. A single test body hands the row to the
 * shared checkCase. Three groups feed it: plain answers, reveals that fire for the first time, and
 * commands given after a reveal's objects have already been found, moved or used up. A row's
 * designated initializers must keep the order in which VerbCase declares its fields, or the row
 * won't compile.
 */
#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

// The reveals that expect this line expect it once, however many objects they uncover: the garbage
// pile yields two and the pod's panel five. The answer therefore can't show what was found, and
// each such case needs its `after` list to tell a right reveal from a wrong or partial one.
const Lines kFound{"YOU FOUND SOMETHING."};
// Expected both of things that are normal from the start, such as the desk in kSecurityOffice, and
// of those whose object is already in play, such as the cot once kMetalSlat has been found.
const Lines kNormal{"IT'S NORMAL."};
// The cases expect this notice alone, not the words of the writing itself.
const Lines kWriting{"THERE'S WRITING ON IT"};

// The fixture holds no data and no set-up, because a VerbCase brings the whole starting position
// with it. Its one use is to tie the groups below to the same test body. gtest makes a fresh Exam
// for each parameter, so nothing can pass from one case to the next through it.
class Exam : public ::testing::TestWithParam<VerbCase> {};

// Runs once for each row of each group, so a new case needs a table entry and no new code. The
// group's prefix comes first in the full test name, which lets a filter such as Reveals/Exam.* run
// one group. The last part comes from caseName, and gtest wants those parts to be unique within a
// group and made of letters, digits and underscores.
TEST_P(Exam, DescribesOrUncovers) { testing::checkCase(GetParam()); }

// These rows expect an answer and list no object that should move. Several pin down which object a
// word stands for. EXAM NOTE in kMainframeRoom gives kWriting with nothing placed, but kNormal
// once kLabNote lies there as well, so the lab note has to win the word. EXAM BOX finds writing in
// room 33, while in kRoomWithCloset the same words uncover a switch. EXAM DESK is normal in
// kSecurityOffice, though in kOffice it uncovers a drawer. A reveal tied to the word alone,
// without the room or the object, would break these rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, Exam,
    ::testing::Values(
        VerbCase{.name = "Meter", .room = 27, .typed = "EXAM METE", .printed = {"IT'S INTO THE RED"}},
        VerbCase{.name = "ContainerStaysEmpty", .room = 31, .typed = "EXAM CONT", .printed = {"IT'S EMPTY"}},
        VerbCase{.name = "SignHasWriting", .room = 56, .typed = "EXAM SIGN", .printed = kWriting},
        VerbCase{.name = "SmallBoxHasWriting", .room = 33, .typed = "EXAM BOX", .printed = kWriting},
        VerbCase{.name = "LabNoteIsNormal",
                 .room = kMainframeRoom,
                 .placed = {{kLabNote, kMainframeRoom}},
                 .typed = "EXAM NOTE",
                 .printed = kNormal},
        VerbCase{.name = "MainframeNoteHasWriting", .room = kMainframeRoom, .typed = "EXAM NOTE", .printed = kWriting},
        VerbCase{.name = "DrawerNoteHasWriting",
                 .room = kOffice,
                 .placed = {{kDrawerNote, kOffice}},
                 .typed = "EXAM NOTE",
                 .printed = kWriting},
        VerbCase{.name = "DeskOfTheSecurityOfficeIsNormal",
                 .room = kSecurityOffice,
                 .typed = "EXAM DESK",
                 .printed = kNormal}),
    testing::caseName);

// One case for each reveal rule, in the rules' order.
INSTANTIATE_TEST_SUITE_P(
    Reveals, Exam,
    ::testing::Values(VerbCase{.name = "GarbageCan",
                               .room = kGarbageRoom,
                               .typed = "EXAM CAN",
                               .printed = kFound,
                               .after = {{kGarbagePile, kGarbageRoom}}},
                      VerbCase{.name = "Cot",
                               .room = kDetentionCell,
                               .typed = "EXAM COT",
                               .printed = kFound,
                               .after = {{kMetalSlat, kDetentionCell}}},
                      VerbCase{.name = "LookIsExam",
                               .room = kDetentionCell,
                               .typed = "LOOK COT",
                               .printed = kFound,
                               .after = {{kMetalSlat, kDetentionCell}}},
                      VerbCase{.name = "MetalBoxInTheRoom",
                               .room = kRoomWithCloset,
                               .typed = "EXAM BOX",
                               .printed = kFound,
                               .after = {{kBoxSwitch, kRoomWithCloset}}},
                      VerbCase{.name = "GarbagePile",
                               .room = kGarbageRoom,
                               .placed = {{kGarbagePile, kGarbageRoom}},
                               .typed = "EXAM GARB",
                               .printed = kFound,
                               .after = {{kMagneticKey, kGarbageRoom}, {kForm, kGarbageRoom}}},
                      VerbCase{.name = "ClosetTable",
                               .room = kTableCloset,
                               .typed = "EXAM TABL",
                               .printed = kFound,
                               .after = {{kCartridge3, kTableCloset}}},
                      VerbCase{.name = "LabTable",
                               .room = kElectronicsLab,
                               .typed = "EXAM TABL",
                               .printed = kFound,
                               .after = {{kLabNote, kElectronicsLab}}},
                      VerbCase{.name = "OpenCabinet",
                               .room = kSecurityOffice,
                               .placed = {{38, NOT_IN_PLAY}, {42, 14}},
                               .typed = "EXAM CABI",
                               .printed = kFound,
                               .after = {{kOrangeCard, kSecurityOffice}, {kList, kSecurityOffice}}},
                      VerbCase{.name = "StrangeDeviceCarried",
                               .room = kDetentionCell,
                               .carried = {kStrangeDevice},
                               .typed = "EXAM DEVI",
                               .printed = {"IT'S A CLOAKING DEVICE"},
                               .after = {{90, CARRIED}, {89, NOT_IN_PLAY}}},
                      VerbCase{.name = "CircuitBoardInTheRoom",
                               .room = kMainframeRoom,
                               .placed = {{kCircuitBoard, kMainframeRoom}},
                               .typed = "EXAM BOAR",
                               .printed = {"IT'S A COMPUTER CARD"},
                               .after = {{kComputerCard, kMainframeRoom}, {66, NOT_IN_PLAY}}},
                      VerbCase{.name = "OfficeDesk",
                               .room = kOffice,
                               .typed = "EXAM DESK",
                               .printed = kFound,
                               .after = {{kDeskDrawer, kOffice}}},
                      VerbCase{.name = "DeskDrawer",
                               .room = kOffice,
                               .placed = {{kDeskDrawer, kOffice}},
                               .typed = "EXAM DRAW",
                               .printed = kFound,
                               .after = {{kDrawerNote, kOffice}}},
                      VerbCase{.name = "BayControlPanel",
                               .room = kBayControlRoom,
                               .typed = "EXAM PANE",
                               .printed = kFound,
                               .after = {{kBaySwitch, kBayControlRoom}, {kBaySign, kBayControlRoom}}},
                      VerbCase{.name = "PodControlPanel",
                               .room = kInsidePod,
                               .typed = "EXAM PANE",
                               .printed = kFound,
                               .after = {{kRedButton, kInsidePod},
                                         {kBlueButton, kInsidePod},
                                         {kGreenButton, kInsidePod},
                                         {kYellowButton, kInsidePod},
                                         {kWhiteButton, kInsidePod}}}),
    testing::caseName);

// Each row starts from a position that an earlier EXAM could have left behind or that play has
// changed since. With the garbage pile, the key is out of play and the form is in the hand: the
// missing key makes the rule fire, and the form must leave the hand for the room with it. A
// carried box puts object 23 in the hand, where a box standing in the room puts the switch in the
// room. This ignores the carrying limit: six objects are held before the command and the switch
// makes seven, though GET refuses at six.
INSTANTIATE_TEST_SUITE_P(Again, Exam,
                         ::testing::Values(
                             // A rule whose object is in play has fired: the fixture is normal now.
                             VerbCase{.name = "CotWithTheSlatFound",
                                      .room = kDetentionCell,
                                      .placed = {{kMetalSlat, kDetentionCell}},
                                      .typed = "EXAM COT",
                                      .printed = kNormal},
                             VerbCase{.name = "OfficeDeskWithTheDrawerFound",
                                      .room = kOffice,
                                      .placed = {{kDeskDrawer, kOffice}},
                                      .typed = "EXAM DESK",
                                      .printed = kNormal},
                             // Only the red button is tested: the panel never uncovers the others again.
                             VerbCase{.name = "PodPanelWhileTheRedButtonStays",
                                      .room = kInsidePod,
                                      .placed = {{kRedButton, kInsidePod}},
                                      .typed = "EXAM PANE",
                                      .printed = kNormal},
                             // An object that has left play is uncovered again with the rest of its rule.
                             VerbCase{.name = "GarbageAfterTheKeyWasUsedUp",
                                      .room = kGarbageRoom,
                                      .carried = {kForm},
                                      .placed = {{kGarbagePile, kGarbageRoom}},
                                      .typed = "EXAM GARB",
                                      .printed = kFound,
                                      .after = {{kMagneticKey, kGarbageRoom}, {kForm, kGarbageRoom}}},
                             // The box, the device and the board have no condition.
                             VerbCase{
                                 .name = "CarriedBoxTakesTheSwitchBeyondTheLimit",
                                 .room = kDetentionCell,
                                 .carried = {kMetalBox, kLabCoat, kSmallBadge, kGadget, kHammer, kPowerCellContainer},
                                 .typed = "EXAM BOX",
                                 .printed = kFound,
                                 .after = {{23, CARRIED}}},
                             VerbCase{.name = "CarriedBoxFetchesTheSwitchFromElsewhere",
                                      .room = kDetentionCell,
                                      .carried = {kMetalBox},
                                      .placed = {{kBoxSwitch, kRoomWithCloset}},
                                      .typed = "EXAM BOX",
                                      .printed = kFound,
                                      .after = {{23, CARRIED}}},
                             VerbCase{.name = "BoardAgainTakesTheCardFromTheHand",
                                      .room = kMainframeRoom,
                                      .carried = {kComputerCard},
                                      .placed = {{kCircuitBoard, kMainframeRoom}},
                                      .typed = "EXAM BOAR",
                                      .printed = {"IT'S A COMPUTER CARD"},
                                      .after = {{kComputerCard, kMainframeRoom}, {66, NOT_IN_PLAY}}}),
                         testing::caseName);

}  // namespace
}  // namespace vantaris
