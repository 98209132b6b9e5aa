#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris::testing {

struct Placement {
    int object;
    int location;
};

// The station's machinery that PUT sets and PUSH reads.
struct Machinery {
    int cartridgeInSlot = 0;
    int chipsFitted = 0;
    int powerCellFitted = 0;
    bool operator==(const Machinery&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Machinery& m) {
    return out << "cartridge " << m.cartridgeInSlot << ", chips " << m.chipsFitted << ", cell " << m.powerCellFitted;
}

// One typed command in a fresh game: where the player stands, what is carried
// or placed, the line typed and the answers to its questions, the lines it
// prints and what it leaves changed. Every object not named in `after` must
// keep its location, the player the room unless `roomAfter` says otherwise,
// and the machinery its values unless `machineryAfter` says otherwise.
struct VerbCase {
    const char* name;  // the test's name: letters, digits, underscores
    int room = 1;
    std::vector<int> carried{};
    std::vector<Placement> placed{};
    int elevatorStop = 0;  // 0: as after start-up
    Machinery machinery{};
    const char* typed = "";
    std::vector<std::string_view> answers{};
    Lines printed{};
    int roomAfter = 0;  // 0: the room it started in
    std::vector<Placement> after{};
    std::optional<Machinery> machineryAfter{};
    std::optional<Ending> ending{};  // how the command ends the game; the state is then not checked
};

inline std::ostream& operator<<(std::ostream& out, const VerbCase& c) { return out << c.name << ": " << c.typed; }

// Names each case of a table after its `name` field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};
inline constexpr CaseName caseName;

// How the transcript shows a question and the answer typed to it: on one
// line, trailing blanks gone.
inline std::string promptLine(std::string_view question, std::string_view answer) {
    std::string line(question);
    line += answer;
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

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

inline Machinery machineryOf(const GameState& state) {
    return {state.cartridgeInSlot, state.chipsFitted, state.powerCellFitted};
}

inline void setUp(TestGame& t, const VerbCase& c) {
    t.at(c.room);
    for (int object : c.carried) t.with(object, CARRIED);
    for (const Placement& placement : c.placed) t.with(placement.object, placement.location);
    if (c.elevatorStop != 0) t.state().elevatorStop = c.elevatorStop;
    t.state().cartridgeInSlot = c.machinery.cartridgeInSlot;
    t.state().chipsFitted = c.machinery.chipsFitted;
    t.state().powerCellFitted = c.machinery.powerCellFitted;
}

inline void checkCase(const VerbCase& c) {
    TestGame t;
    setUp(t, c);
    const Locations before = locationsOf(t.state());

    EXPECT_EQ(t.command(c.typed, c.answers), c.printed);
    EXPECT_EQ(t.ending(), c.ending);
    if (c.ending) return;
    EXPECT_EQ(t.state().currentRoom, c.roomAfter != 0 ? c.roomAfter : c.room);
    expectOnlyMoved(t.state(), before, c.after);
    EXPECT_EQ(machineryOf(t.state()), c.machineryAfter.value_or(c.machinery));
}

}  // namespace vantaris::testing
