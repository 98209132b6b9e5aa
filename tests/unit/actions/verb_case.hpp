#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace vantaris::testing {

using Lines = std::vector<std::string>;

struct Placement {
    int object;
    int location;
};

// One typed command in a fresh game: where the player stands, what is carried
// or placed, the lines it prints and what it leaves changed. Every object not
// named in `after` must keep its location, and the player the room, unless
// `roomAfter` says otherwise.
struct VerbCase {
    const char* name;  // the test's name: letters, digits, underscores
    int room = 1;
    std::vector<int> carried{};
    std::vector<Placement> placed{};
    int elevatorStop = 0;  // 0: as after start-up
    const char* typed = "";
    Lines printed{};
    int roomAfter = 0;  // 0: the room it started in
    std::vector<Placement> after{};
    bool dies = false;  // ends the game in failure; the state is not checked
};

inline std::ostream& operator<<(std::ostream& out, const VerbCase& c) { return out << c.name << ": " << c.typed; }

inline std::string caseName(const ::testing::TestParamInfo<VerbCase>& info) { return info.param.name; }

inline void setUp(TestGame& t, const VerbCase& c) {
    t.at(c.room);
    for (int object : c.carried) t.with(object, CARRIED);
    for (const Placement& placement : c.placed) t.with(placement.object, placement.location);
    if (c.elevatorStop != 0) t.state().elevatorStop = c.elevatorStop;
}

inline void checkCase(const VerbCase& c) {
    TestGame t;
    setUp(t, c);
    std::array<int, kObjectCount + 1> expected{};
    for (int object = 1; object <= kObjectCount; ++object) expected[object] = locationOf(t.state(), object);
    for (const Placement& placement : c.after) expected[placement.object] = placement.location;

    EXPECT_EQ(t.command(c.typed), c.printed);
    if (c.dies) {
        EXPECT_EQ(t.ending(), Ending::Stopped);
        return;
    }
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(t.state().currentRoom, c.roomAfter != 0 ? c.roomAfter : c.room);
    for (int object = 1; object <= kObjectCount; ++object) {
        EXPECT_EQ(locationOf(t.state(), object), expected[object]) << "location of object " << object;
    }
}

}  // namespace vantaris::testing
