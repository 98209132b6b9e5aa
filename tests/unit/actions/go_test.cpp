#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "verb_case.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

const Lines kShot{"A SECURITY GUARD SHOT YOU", "YOU HAVE FAILED !!  TOUGH LUCK."};
const Lines kRide{"O.K.", "THE DOOR CLOSES."};

class Go : public ::testing::TestWithParam<VerbCase> {};

TEST_P(Go, FollowsThePassageOfTheObject) { testing::checkCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Go, Go,
    ::testing::Values(
        // The security office: both the coat and the badge must be carried.
        VerbCase{.name = "SecurityOfficeWithCoatAndBadge",
                 .room = 53,
                 .carried = {32, 33},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 14},
        VerbCase{.name = "GuardShootsWithTheCoatOnly",
                 .room = 53,
                 .carried = {32},
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},
        VerbCase{.name = "GuardShootsWithTheBadgeOnly",
                 .room = 53,
                 .carried = {33},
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
                 .placed = {{32, 53}, {33, 53}},
                 .typed = "GO DOOR",
                 .printed = kShot,
                 .ending = Ending::Stopped},

        // Vents, ladders, the pod.
        VerbCase{
            .name = "VentOfTheInterrogationRoom", .room = 4, .typed = "GO VENT", .printed = {"O.K."}, .roomAfter = 3},
        VerbCase{.name = "LadderUp", .room = 10, .typed = "GO LADD", .printed = {"O.K."}, .roomAfter = 11},
        VerbCase{.name = "LadderDown", .room = 11, .typed = "GO LADD", .printed = {"O.K."}, .roomAfter = 10},
        VerbCase{.name = "IntoThePodBay", .room = 46, .typed = "GO POD", .printed = {"O.K."}, .roomAfter = 47},
        VerbCase{
            .name = "ClosedPodDoorHasNoPassage", .room = 47, .typed = "GO DOOR", .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "OpenPodDoor",
                 .room = 47,
                 .placed = {{116, NOT_IN_PLAY}, {117, 47}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 48},

        // Refusals.
        VerbCase{.name = "ClosedCellDoor", .room = 1, .typed = "GO DOOR", .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "Cot", .room = 1, .typed = "GO COT", .printed = {"YOU CAN'T GO THERE."}},
        VerbCase{.name = "ForceBarrier", .room = 56, .typed = "GO BARR", .printed = {"IT SEEMS IMPASSABLE."}},

        // The orange card leads to room 54 from anywhere and touches no door.
        VerbCase{.name = "OrangeCardOutOfTheCar",
                 .room = 9,
                 .carried = {40},
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .typed = "GO ORAN",
                 .printed = {"O.K."},
                 .roomAfter = 54},

        // Into the car: the stop door closes behind the rider, except at detention.
        VerbCase{.name = "IntoTheCarAtRepair",
                 .room = 17,
                 .placed = {{57, NOT_IN_PLAY}, {56, 17}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 9,
                 .after = {{56, NOT_IN_PLAY}, {57, 17}}},
        VerbCase{.name = "IntoTheCarAtEngineering",
                 .room = 24,
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 9,
                 .after = {{73, NOT_IN_PLAY}, {72, 24}}},
        VerbCase{.name = "IntoTheCarAtLaunchBay",
                 .room = 34,
                 .placed = {{93, NOT_IN_PLAY}, {94, 34}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 9,
                 .after = {{94, NOT_IN_PLAY}, {93, 34}}},
        VerbCase{.name = "IntoTheCarAtDetentionTheDoorStaysOpen",
                 .room = 8,
                 .placed = {{16, NOT_IN_PLAY}, {17, 8}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 9},

        // Out of the car: to the chosen stop, and every stop door shuts.
        VerbCase{.name = "OutOfTheCarToTheChosenStop",
                 .room = 9,
                 .placed = {{16, NOT_IN_PLAY}, {17, 8}, {57, NOT_IN_PLAY}, {56, 17}, {93, NOT_IN_PLAY}, {94, 34}},
                 .elevatorStop = 17,
                 .typed = "GO DOOR",
                 .printed = kRide,
                 .roomAfter = 17,
                 .after = {{16, 8}, {17, NOT_IN_PLAY}, {57, 17}, {56, NOT_IN_PLAY}, {93, 34}, {94, NOT_IN_PLAY}}},
        VerbCase{.name = "OutOfTheCarToEngineeringWithItsDoorOpen",
                 .room = 9,
                 .placed = {{72, NOT_IN_PLAY}, {73, 24}},
                 .elevatorStop = 24,
                 .typed = "GO DOOR",
                 .printed = kRide,
                 .roomAfter = 24,
                 .after = {{72, 24}, {73, NOT_IN_PLAY}}},
        VerbCase{.name = "OutOfTheCarBeforeAnyRide", .room = 9, .typed = "GO DOOR", .printed = kRide, .roomAfter = 9}),
    testing::caseName);

// The other doors and vents, each opened where it stands, and where it leads.
INSTANTIATE_TEST_SUITE_P(
    Passages, Go,
    ::testing::Values(
        VerbCase{.name = "BathroomVent",
                 .room = 2,
                 .placed = {{5, NOT_IN_PLAY}, {6, 2}},
                 .typed = "GO VENT",
                 .printed = {"O.K."},
                 .roomAfter = 3},
        VerbCase{.name = "DuctEndVent",
                 .room = 6,
                 .placed = {{8, NOT_IN_PLAY}, {9, 6}},
                 .typed = "GO VENT",
                 .printed = {"O.K."},
                 .roomAfter = 50},
        VerbCase{.name = "CorridorVent", .room = 50, .typed = "GO VENT", .printed = {"O.K."}, .roomAfter = 51},
        VerbCase{.name = "DoorToTheSmallRoom",
                 .room = 51,
                 .placed = {{11, NOT_IN_PLAY}, {12, 51}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 7},
        VerbCase{.name = "ClosetDoor",
                 .room = 12,
                 .placed = {{30, NOT_IN_PLAY}, {31, 12}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 13},
        VerbCase{.name = "OutOfTheCell",
                 .room = 1,
                 .placed = {{1, NOT_IN_PLAY}, {52, 1}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 50},
        VerbCase{.name = "IntoTheCell",
                 .room = 50,
                 .placed = {{54, NOT_IN_PLAY}, {55, 50}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 1},
        VerbCase{.name = "WorkshopDoor",
                 .room = 59,
                 .placed = {{62, NOT_IN_PLAY}, {63, 59}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 19},
        VerbCase{.name = "StorageRoomDoor",
                 .room = 30,
                 .placed = {{78, NOT_IN_PLAY}, {79, 30}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 31},
        VerbCase{.name = "ComponentRoomDoor",
                 .room = 63,
                 .placed = {{85, NOT_IN_PLAY}, {86, 63}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 29},
        VerbCase{.name = "WhiteRoomDoor", .room = 66, .typed = "GO DOOR", .printed = {"O.K."}, .roomAfter = 41},
        VerbCase{.name = "IntoTheBayControlRoom",
                 .room = 39,
                 .placed = {{102, NOT_IN_PLAY}, {103, 39}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 40},
        VerbCase{
            .name = "OutOfTheBayControlRoom", .room = 40, .typed = "GO DOOR", .printed = {"O.K."}, .roomAfter = 39},
        VerbCase{.name = "IntoTheLaunchBay",
                 .room = 42,
                 .placed = {{110, NOT_IN_PLAY}, {111, 42}},
                 .typed = "GO DOOR",
                 .printed = {"O.K."},
                 .roomAfter = 43},
        VerbCase{.name = "OutOfTheLaunchBay", .room = 43, .typed = "GO DOOR", .printed = {"O.K."}, .roomAfter = 42}),
    testing::caseName);

TEST(Go, ARideFromEngineeringToRepair) {
    testing::TestGame t;
    // The car has been called to room 24.
    t.at(24).with(72, NOT_IN_PLAY).with(73, 24);
    EXPECT_EQ(t.command("GO DOOR"), Lines{"O.K."});
    EXPECT_EQ(t.state().currentRoom, 9);
    EXPECT_EQ(locationOf(t.state(), 72), 24);
    t.state().elevatorStop = 17;  // REPAIR chosen with the handle
    EXPECT_EQ(t.command("GO DOOR"), kRide);
    EXPECT_EQ(t.state().currentRoom, 17);
    for (int closed : {16, 57, 72, 93}) EXPECT_NE(locationOf(t.state(), closed), NOT_IN_PLAY) << closed;
    for (int open : {17, 56, 73, 94}) EXPECT_EQ(locationOf(t.state(), open), NOT_IN_PLAY) << open;
}

}  // namespace
}  // namespace vantaris
