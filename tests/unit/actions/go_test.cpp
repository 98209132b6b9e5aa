/*
 * Checks where GO takes the player, what it prints, which doors change and whether the game stops.
 * A VerbCase holds the start (room, carried objects, placements, elevator stop), the typed words
 * and the expected result, and one parameterized body passes it to testing::checkCase. Two lists
 * feed that body: one for special rules such as the guard and the elevator, one for further doors
 * and vents. The last test drives a TestGame itself, because the state left by one GO must serve
 * as the start of the next. An open door is set up by taking the closed door object out of play
 * and placing its open counterpart.
 */
#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

// Expected when the player goes through the door of room 53 without carrying both the coat and the
// badge. Four cases share it: coat only, badge only, neither, and both lying in room 53, which
// shows that having them in the room does not count as carrying them. These cases also expect
// Ending::Stopped.
const Lines kShot{"A SECURITY GUARD SHOT YOU", testing::kFailed};
// Expected when GO DOOR is typed inside the car. Stepping into the car prints just O.K., even
// where a stop door closes behind the rider, so the second line tells the two directions apart. It
// is also expected when no stop has been chosen and the player stays in the car.
const Lines kRide{"O.K.", "THE DOOR CLOSES."};

// Empty fixture that carries the parameter type. Googletest names the instantiated suites Go/Go
// and Passages/Go, so the plain TEST(Go, ...) further down forms a separate suite and does not use
// this class.
class Go : public ::testing::TestWithParam<VerbCase> {};

// Both lists run through this body, so a new passage needs a new VerbCase and no new code. The
// cases use designated initializers: fields must stand in the order VerbCase declares them, and a
// field left out keeps its default.
TEST_P(Go, FollowsThePassageOfTheObject) { testing::checkCase(GetParam()); }

// Pairs in .placed and .after are {object, place}, and the two kinds of number overlap: object 17
// is the open door at detention, while place 17 is the repair stop. OutOfTheCarToTheChosenStop
// opens the doors at 8, 17 and 34 by swapping 16 for 17, 57 for 56 and 93 for 94, chooses stop 17,
// and expects the player there with all three swaps undone. Entering the car at 24 lists just one
// pair, 73 back to 72. Repair is the odd pair: its closed door has the higher number.
INSTANTIATE_TEST_SUITE_P(
    Go, Go,
    ::testing::Values(
        // The security office: both the coat and the badge must be carried.
        VerbCase{.name = "SecurityOfficeWithCoatAndBadge",
                 .room = 53,
                 .carried = {kLabCoat, kSmallBadge},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kSecurityOffice},
        VerbCase{.name = "GuardShootsWithTheCoatOnly",
                 .room = 53,
                 .carried = {kLabCoat},
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},
        VerbCase{.name = "GuardShootsWithTheBadgeOnly",
                 .room = 53,
                 .carried = {kSmallBadge},
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},
        VerbCase{.name = "GuardShootsWithNeither",
                 .room = 53,
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},
        VerbCase{.name = "GuardShootsWhenCoatAndBadgeOnlyLieThere",
                 .room = 53,
                 .placed = {{kLabCoat, 53}, {kSmallBadge, 53}},
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},

        // Vents, ladders, the pod.
        VerbCase{
            .name = "VentOfTheInterrogationRoom", .room = 4, .typed = "GO VENT", .printed = {"O.K."}, .roomAfter = 3},
        VerbCase{.name = "LadderUp", .room = 10, .typed = "GO LADD", .printed = {"O.K."}, .roomAfter = 11},
        VerbCase{.name = "LadderDown", .room = 11, .typed = "GO LADD", .printed = {"O.K."}, .roomAfter = 10},
        VerbCase{.name = "IntoThePodBay", .room = 46, .typed = "GO POD", .printed = {"O.K."}, .roomAfter = kOutsidePod},
        VerbCase{.name = "ClosedPodDoorHasNoPassage",
                 .room = kOutsidePod,
                 .typed = "GO DOOR",
                 .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "OpenPodDoor",
                 .room = kOutsidePod,
                 .placed = {{116, NOT_IN_PLAY}, {117, 47}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kInsidePod},

        // Refusals.
        VerbCase{
            .name = "ClosedCellDoor", .room = kDetentionCell, .typed = "GO DOOR", .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "Cot", .room = kDetentionCell, .typed = "GO COT", .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "ForceBarrier", .room = 56, .typed = "GO BARR", .printed = {"IT SEEMS IMPASSABLE."}},

        // The orange card leads to room 54 from anywhere and touches no door.
        VerbCase{.name = "OrangeCardOutOfTheCar",
                 .room = kElevator,
                 .carried = {kOrangeCard},
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .typed = "GO ORAN",
                 .printed = {"O.K."},
                 .roomAfter = 54},

        // Into the car: the stop door closes behind the rider, except at detention.
        VerbCase{.name = "IntoTheCarAtRepair",
                 .room = kRepairStop,
                 .placed = {{57, NOT_IN_PLAY}, {56, 17}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kElevator,
                 .after = {{56, NOT_IN_PLAY}, {57, 17}}},
        VerbCase{.name = "IntoTheCarAtEngineering",
                 .room = kEngineeringStop,
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kElevator,
                 .after = {{73, NOT_IN_PLAY}, {72, 24}}},
        VerbCase{.name = "IntoTheCarAtLaunchBay",
                 .room = kLaunchBayStop,
                 .placed = {{93, NOT_IN_PLAY}, {94, 34}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kElevator,
                 .after = {{94, NOT_IN_PLAY}, {93, 34}}},
        VerbCase{.name = "IntoTheCarAtDetentionTheDoorStaysOpen",
                 .room = kDetentionStop,
                 .placed = {{16, NOT_IN_PLAY}, {17, 8}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kElevator},

        // Out of the car: to the chosen stop, and every stop door shuts.
        VerbCase{.name = "OutOfTheCarToTheChosenStop",
                 .room = kElevator,
                 .placed = {{16, NOT_IN_PLAY}, {17, 8}, {57, NOT_IN_PLAY}, {56, 17}, {93, NOT_IN_PLAY}, {94, 34}},
                 .elevatorStop = 17,
                 .typed = "GO DOOR",
                 .printed = kRide,
                 .roomAfter = kRepairStop,
                 .after = {{kClosedDoorAtDetention, kDetentionStop},
                           {17, NOT_IN_PLAY},
                           {57, 17},
                           {56, NOT_IN_PLAY},
                           {93, 34},
                           {94, NOT_IN_PLAY}}},
        VerbCase{.name = "OutOfTheCarToEngineeringWithItsDoorOpen",
                 .room = kElevator,
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .elevatorStop = 24,
                 .typed = "GO DOOR",
                 .printed = kRide,
                 .roomAfter = kEngineeringStop,
                 .after = {{kClosedDoorAtEngineering, kEngineeringStop}, {73, NOT_IN_PLAY}}},
        VerbCase{.name = "OutOfTheCarBeforeAnyRide",
                 .room = kElevator,
                 .typed = "GO DOOR",
                 .printed = kRide,
                 .roomAfter = kElevator}),
    testing::caseName);

// The other doors and vents, each opened where it stands, and where it leads.
INSTANTIATE_TEST_SUITE_P(
    Passages, Go,
    ::testing::Values(
        VerbCase{.name = "BathroomVent",
                 .room = kBathroom,
                 .placed = {{5, NOT_IN_PLAY}, {6, 2}},
                 .typed = "GO VENT",
                 .printed = {"O.K."},
                 .roomAfter = 3},
        VerbCase{.name = "DuctEndVent",
                 .room = kDuctEnd,
                 .placed = {{8, NOT_IN_PLAY}, {9, 6}},
                 .typed = "GO VENT",
                 .printed = {"O.K."},
                 .roomAfter = kCellCorridor},
        VerbCase{.name = "CorridorVent",
                 .room = kCellCorridor,
                 .typed = "GO VENT",
                 .printed = {"O.K."},
                 .roomAfter = kCorridorToSmallRoom},
        VerbCase{.name = "DoorToTheSmallRoom",
                 .room = kCorridorToSmallRoom,
                 .placed = {{11, NOT_IN_PLAY}, {12, 51}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kGarbageRoom},
        VerbCase{.name = "ClosetDoor",
                 .room = kRoomWithCloset,
                 .placed = {{30, NOT_IN_PLAY}, {31, 12}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 13},
        VerbCase{.name = "OutOfTheCell",
                 .room = kDetentionCell,
                 .placed = {{1, NOT_IN_PLAY}, {52, 1}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kCellCorridor},
        VerbCase{.name = "IntoTheCell",
                 .room = kCellCorridor,
                 .placed = {{54, NOT_IN_PLAY}, {55, 50}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kDetentionCell},
        VerbCase{.name = "WorkshopDoor",
                 .room = kFirstCardRoom,
                 .placed = {{62, NOT_IN_PLAY}, {63, 59}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 19},
        VerbCase{.name = "StorageRoomDoor",
                 .room = kLockRoom,
                 .placed = {{78, NOT_IN_PLAY}, {79, 30}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 31},
        VerbCase{.name = "ComponentRoomDoor",
                 .room = kSecondCardRoom,
                 .placed = {{85, NOT_IN_PLAY}, {86, 63}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 29},
        VerbCase{.name = "WhiteRoomDoor", .room = 66, .typed = "GO DOOR", .printed = {"O.K."}, .roomAfter = 41},
        VerbCase{.name = "IntoTheBayControlRoom",
                 .room = kHoleRoom,
                 .placed = {{102, NOT_IN_PLAY}, {103, 39}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kBayControlRoom},
        VerbCase{.name = "OutOfTheBayControlRoom",
                 .room = kBayControlRoom,
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kHoleRoom},
        VerbCase{.name = "IntoTheLaunchBay",
                 .room = kBayEntrance,
                 .placed = {{110, NOT_IN_PLAY}, {111, 42}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 43},
        VerbCase{.name = "OutOfTheLaunchBay",
                 .room = 43,
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = kBayEntrance}),
    testing::caseName);

// Two commands on one game: the first GO DOOR enters the car, the second leaves it at another
// stop. The table cases prepare the inside of the car by hand, so this is where the state left by
// entering has to work for leaving. The stop must be set between the two commands, while the
// player is in the car.
TEST(Go, ARideFromEngineeringToRepair) {
    // Objects 72 and 73 are the closed and the open door at engineering, so one leaves play and
    // the other goes to room 24. Moving just one of them would leave two doors in the room, or
    // none, for the word DOOR to name.
    testing::TestGame t;
    // The car has been called to room 24.
    t.at(kEngineeringStop).with(72, NOT_IN_PLAY).with(kOpenDoorAtEngineering, kEngineeringStop);
    // The closing door is not announced on the way in; that it did close shows only in the check
    // that 72 is back in room 24.
    EXPECT_EQ(t.command("GO DOOR"), Lines{"O.K."});
    // Room 9 is the car, called kElevator in the tables above.
    EXPECT_EQ(t.state().currentRoom, 9);
    EXPECT_EQ(locationOf(t.state(), 72), 24);
    t.state().elevatorStop = 17;  // REPAIR chosen with the handle
    // The same words now mean the way out of the car, and elevatorStop decides the room, not the
    // stop where the rider got in: in from 24, out at 17.
    EXPECT_EQ(t.command("GO DOOR"), kRide);
    EXPECT_EQ(t.state().currentRoom, 17);
    // One closed door for each stop: 16 detention, 57 repair, 72 engineering, 93 launch bay. This
    // asks only that the door is in play; the OutOfTheCar cases name the exact rooms. The streamed
    // number tells which door failed, since the loop has a single source line.
    for (int closed : {16, 57, 72, 93}) EXPECT_NE(locationOf(t.state(), closed), NOT_IN_PLAY) << closed;
    // The open counterparts, in the same order of stops. Both loops are needed because a stop must
    // show exactly one door of its pair: if 57 came back but 56 stayed, repair would have a closed
    // and an open door at once.
    for (int open : {17, 56, 73, 94}) EXPECT_EQ(locationOf(t.state(), open), NOT_IN_PLAY) << open;
}

}  // namespace
}  // namespace vantaris
