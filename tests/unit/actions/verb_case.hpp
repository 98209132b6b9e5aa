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

// Every object's location, indexed by object number.
using Locations = std::array<int, kObjectCount + 1>;

inline Locations locationsOf(const GameState& state) {
    Locations locations{};
    for (int object = 1; object <= kObjectCount; ++object) locations[object] = locationOf(state, object);
    return locations;
}

// Every object stands where it stood `before`, except the ones in `moved`
// (anything with `object` and `location`), which stand where those say.
template <typename Moves>
void expectOnlyMoved(const GameState& state, Locations before, const Moves& moved) {
    for (const auto& move : moved) before[move.object] = move.location;
    for (int object = 1; object <= kObjectCount; ++object) {
        EXPECT_EQ(locationOf(state, object), before[object]) << "location of object " << object;
    }
}

inline void setUp(TestGame& t, const VerbCase& c) {
    t.at(c.room);
    for (int object : c.carried) t.with(object, CARRIED);
    for (const Placement& placement : c.placed) t.with(placement.object, placement.location);
    if (c.elevatorStop != 0) t.state().elevatorStop = c.elevatorStop;
}

inline void checkCase(const VerbCase& c) {
    TestGame t;
    setUp(t, c);
    const Locations before = locationsOf(t.state());

    EXPECT_EQ(t.command(c.typed), c.printed);
    if (c.dies) {
        EXPECT_EQ(t.ending(), Ending::Stopped);
        return;
    }
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(t.state().currentRoom, c.roomAfter != 0 ? c.roomAfter : c.room);
    expectOnlyMoved(t.state(), before, c.after);
}

}  // namespace vantaris::testing
