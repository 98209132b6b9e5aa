/*
 * Checks GET and DROP: the answers, the objects that move, and the limit on what can be carried.
 * Most of it is tables of single commands, each played from its own starting position by one
 * shared test body. The last test instead plays a chain of commands in one game, because the limit
 * has to follow the count as objects come and go. The metal box runs through all of it, since its
 * switch travels with it and counts as an object of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

// Six portable objects from rooms other than those of the cases.
const std::vector<int> kSixCarried{32, 33, 36, 69, 82, 99};

// Empty, as each VerbCase brings its own position; it lets the GET and DROP tables share one test
// body.
class GetDrop : public ::testing::TestWithParam<VerbCase> {};

TEST_P(GetDrop, AnswersAndMovesTheObject) { testing::checkCase(GetParam()); }

// The limit is tested on the count before the object is taken, and passes at five or fewer. Five
// carried plus the box and its switch therefore gives seven, while six carried refuses even a
// single object. The order of the refusals shows where two would apply. With six in hand, GET COAT
// for a coat already held answers with the limit, not with "YOU ALREADY HAVE IT."; a carried
// switch is refused as a fixture before being in hand matters. SCRE fits both the screen and the
// screwdriver, and the carried one wins.
INSTANTIATE_TEST_SUITE_P(
    Get, GetDrop,
    ::testing::Values(
        VerbCase{.name = "PicksUpAPortableObject",
                 .room = 21,
                 .typed = "GET HAMM",
                 .printed = {"O.K."},
                 .after = {{69, CARRIED}}},
        VerbCase{.name = "BoxAloneLeavesTheHiddenSwitchOutOfPlay",
                 .room = kRoomWithCloset,
                 .typed = "GET BOX",
                 .printed = {"O.K."},
                 .after = {{22, CARRIED}}},
        VerbCase{.name = "BoxTakesItsSwitch",
                 .room = kRoomWithCloset,
                 .placed = {{kBoxSwitch, kRoomWithCloset}},
                 .typed = "GET BOX",
                 .printed = {"O.K."},
                 .after = {{22, CARRIED}, {23, CARRIED}}},
        VerbCase{.name = "FiveCarriedTheBoxAndSwitchMakeSeven",
                 .room = kRoomWithCloset,
                 .carried = {kLabCoat, kSmallBadge, kGadget, kHammer, kPowerCellContainer},
                 .placed = {{kBoxSwitch, kRoomWithCloset}},
                 .typed = "GET BOX",
                 .printed = {"O.K."},
                 .after = {{22, CARRIED}, {23, CARRIED}}},

        // Refusals, in the order they are tested.
        VerbCase{
            .name = "CotIsAFixture", .room = kDetentionCell, .typed = "GET COT", .printed = {"YOU CAN'T GET THAT."}},
        VerbCase{.name = "ScreenIsAFixture", .room = 20, .typed = "GET SCRE", .printed = {"YOU CAN'T GET THAT."}},
        VerbCase{.name = "SwitchBesideTheBox",
                 .room = kRoomWithCloset,
                 .placed = {{kBoxSwitch, kRoomWithCloset}},
                 .typed = "GET SWIT",
                 .printed = {"YOU CAN'T GET THAT."}},
        VerbCase{.name = "SwitchOnACarriedBoxIsStillAFixture",
                 .room = kRoomWithCloset,
                 .carried = {kMetalBox, kBoxSwitch},
                 .typed = "GET SWIT",
                 .printed = {"YOU CAN'T GET THAT."}},
        VerbCase{.name = "SixCarriedRefusesOneInTheRoom",
                 .room = kRoomWithCloset,
                 .carried = kSixCarried,
                 .typed = "GET BOX",
                 .printed = {"YOU CAN'T CARRY ANYMORE."}},
        VerbCase{.name = "SixCarriedRefusesOneOfTheSix",
                 .room = kRoomWithCloset,
                 .carried = kSixCarried,
                 .typed = "GET COAT",
                 .printed = {"YOU CAN'T CARRY ANYMORE."}},
        VerbCase{.name = "SevenCarriedRefuses",
                 .room = 16,
                 .carried = {kMetalBox, kBoxSwitch, kLabCoat, kSmallBadge, kGadget, kHammer, kPowerCellContainer},
                 .typed = "GET TAPE",
                 .printed = {"YOU CAN'T CARRY ANYMORE."}},
        VerbCase{.name = "AlreadyInHand",
                 .room = kDetentionCell,
                 .carried = {kLabCoat},
                 .typed = "GET COAT",
                 .printed = {"YOU ALREADY HAVE IT."}},
        VerbCase{.name = "CarriedScrewdriverBeforeTheScreen",
                 .room = 20,
                 .carried = {kScrewdriver},
                 .typed = "GET SCRE",
                 .printed = {"YOU ALREADY HAVE IT."}}),
    testing::caseName);

// Dropping puts the object in the player's current room, so the hammer dropped in kElevator stays
// there. It must be in hand first: the hammer lying in room 21 is refused. DROP SWIT on a carried
// box also answers O.K., so that answer alone doesn't prove that anything moved.
INSTANTIATE_TEST_SUITE_P(
    Drop, GetDrop,
    ::testing::Values(VerbCase{.name = "PutsItInTheRoom",
                               .room = kElevator,
                               .carried = {kHammer},
                               .typed = "DROP HAMM",
                               .printed = {"O.K."},
                               .after = {{kHammer, kElevator}}},
                      VerbCase{
                          .name = "NotCarried", .room = 21, .typed = "DROP HAMM", .printed = {"YOU DON'T HAVE THAT!"}},
                      VerbCase{.name = "BoxTakesItsSwitchDown",
                               .room = 5,
                               .carried = {kMetalBox, kBoxSwitch},
                               .typed = "DROP BOX",
                               .printed = {"O.K."},
                               .after = {{kMetalBox, 5}, {kBoxSwitch, 5}}},
                      VerbCase{.name = "SwitchStaysOnTheCarriedBox",
                               .room = 5,
                               .carried = {kMetalBox, kBoxSwitch},
                               .typed = "DROP SWIT",
                               .printed = {"O.K."}}),
    testing::caseName);

// All the commands act on one game, so each expected answer depends on those before it. The count
// goes 5, 7, 6, 5, 6, 4, 6.
TEST(Get, TheLimitFollowsWhatIsCarriedNow) {
    testing::TestGame t;
    t.at(16)
        .carrying({kLabCoat, kSmallBadge, kGadget, kHammer, kPowerCellContainer})
        .with(kMetalBox, 16)
        .with(kBoxSwitch, 16);
    // Accepted because only five are held when the limit is tested; the switch comes along
    // unasked.
    EXPECT_EQ(t.command("GET BOX"), Lines{"O.K."});  // seven carried now
    EXPECT_EQ(t.command("GET TAPE"), Lines{"YOU CAN'T CARRY ANYMORE."});
    EXPECT_EQ(t.command("DROP COAT"), Lines{"O.K."});
    EXPECT_EQ(t.command("GET TAPE"), Lines{"YOU CAN'T CARRY ANYMORE."});  // still six
    // Down to five, the highest count at which GET still works.
    EXPECT_EQ(t.command("DROP BADG"), Lines{"O.K."});
    EXPECT_EQ(t.command("GET TAPE"), Lines{"O.K."});
    EXPECT_EQ(locationOf(t.state(), 46), CARRIED);
    // The box and its switch leave together, taking six down to four; at six, the GET BOX below
    // would be refused.
    EXPECT_EQ(t.command("DROP BOX"), Lines{"O.K."});
    EXPECT_EQ(locationOf(t.state(), 23), 16);
    EXPECT_EQ(t.command("GET BOX"), Lines{"O.K."});
    EXPECT_EQ(locationOf(t.state(), 23), CARRIED);
}

}  // namespace
}  // namespace vantaris
