/*
 * Checks one-letter moves between rooms. A test places the player in a room, types a direction,
 * and compares the answer and the room afterwards with the exit expected there. The table also
 * holds refused moves, where the room must stay the same, and one test closes an exit by hand in
 * the game state.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::TestGame;

struct CompassCase {
    int room;
    const char* typed;
    int roomAfter;  // 0: the move is refused and the player stays
};

class Compass : public ::testing::TestWithParam<CompassCase> {};

TEST_P(Compass, FollowsOnlyTheExitTable) {
    const CompassCase c = GetParam();
    TestGame t;
    t.at(c.room);
    // One slot more than there are objects, so that an object's number is its index; slot 0 stays
    // unused.
    std::array<int, kObjectCount + 1> before{};
    for (int object = 1; object <= kObjectCount; ++object) before[object] = locationOf(t.state(), object);

    EXPECT_EQ(t.command(c.typed), Lines{c.roomAfter == 0 ? "YOU CAN'T GO THERE." : "O.K."});
    EXPECT_EQ(t.state().currentRoom, c.roomAfter == 0 ? c.room : c.roomAfter);
    // No object may change place, whether the move is made or refused.
    for (int object = 1; object <= kObjectCount; ++object) EXPECT_EQ(locationOf(t.state(), object), before[object]);
}

INSTANTIATE_TEST_SUITE_P(Moves, Compass,
                         ::testing::Values(CompassCase{1, "E", 2}, CompassCase{1, "N", 0}, CompassCase{1, "S", 0},
                                           CompassCase{1, "W", 0}, CompassCase{3, "N", 2},
                                           CompassCase{2, "S", 0},  // exits are one-way
                                           CompassCase{60, "N", 24}, CompassCase{60, "S", 61}, CompassCase{60, "E", 27},
                                           CompassCase{60, "W", 28}, CompassCase{9, "N", 0}, CompassCase{9, "S", 0},
                                           CompassCase{9, "E", 0}, CompassCase{9, "W", 0}, CompassCase{40, "E", 0},
                                           CompassCase{14, "W", 54},  // the guard's corridor: nothing happens
                                           CompassCase{48, "W", 47}));

TEST(Compass, TheClosedPodHasNoWayWest) {
    TestGame t;
    t.at(kInsidePod);
    // An exit of 0 means no way, so W is refused and the player stays in the pod.
    setExit(t.state(), kInsidePod, EXIT_WEST, 0);
    EXPECT_EQ(t.command("W"), Lines{"YOU CAN'T GO THERE."});
    EXPECT_EQ(t.state().currentRoom, kInsidePod);
}

}  // namespace
}  // namespace vantaris
