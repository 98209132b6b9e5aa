/*
 * Checks the PUT command through its follow-up question, INTO WHAT?, for pairs of an object and a
 * target. Table rows are turned into the shared one-command test case, whose checker sets up a
 * fresh game, takes a snapshot of the object locations, plays the command with its answer and
 * compares output, room, locations and machinery. What a row does not list as moved is expected to
 * stay put. The tests below the table drive the game by hand, because they need several commands
 * in one game or look at the state after it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::TestGame;

using testing::kNotUnderstood;

using Place = testing::Placement;

// The flags PUT sets, and the room it can move the player to.
struct Fields {
    // It has no default, so a row's braces start with the room: {57} is a move past the barrier,
    // {15, 1} is room 15 with cartridge 1. A 0 would not be checked as room 0, since checkCase
    // takes it for the starting room.
    int currentRoom;
    // The digit typed after PUT, not the object number: PUT 3 takes object 84 out of play and is
    // expected to leave 3 here. 0 means that the slot was not filled.
    int cartridgeInSlot = 0;
    int chipsFitted = 0;
    int powerCellFitted = 0;
};

// Rows use designated initializers, which must follow the order of declaration, so reordering
// members here breaks the table. Members a row leaves out take the defaults below.
struct PutCase {
    const char* name = "";
    int room = 1;
    // Pairs are object first, location second, and the two kinds of number overlap: {63, 59} is
    // object 63 in room 59, while {59, CARRIED} is object 59 in the player's hands. Objects left
    // out stay where a fresh game puts them, which is how the cell comes to lie in room 29 without
    // being listed.
    std::vector<Place> before{};
    const char* typed = "";
    // Used twice: it goes to the game as written and appears in the expected prompt line without
    // its trailing blanks. "LOCK " is sent with its blank but expected as INTO WHAT? LOCK, and an
    // empty answer is expected as INTO WHAT? alone.
    const char* answer = "";
    std::string message{};
    // Laid over the snapshot taken after setup. For Cartridge1 the snapshot has 48 carried, the
    // entry turns that into out of play, and a change to another object fails the test. Entries
    // that repeat an unchanged location, such as {40, CARRIED}, state that the object is kept.
    std::vector<Place> after{};
    Fields fields{1};
};

// The command, then its one question answered, then the one message.
testing::VerbCase asVerbCase(const PutCase& c) {
    // The carried list stays empty because before covers it with CARRIED entries, and ending stays
    // unset, so checkCase expects the game to go on and compares the state. machineryAfter is
    // always given, so a row without machinery numbers demands zeros, the values it starts from.
    // The three numbers go into Machinery by position and are all int: swapping two would still
    // compile and check the wrong counters.
    return {
        .name = c.name,
        .room = c.room,
        .placed = c.before,
        .typed = c.typed,
        .answers = {c.answer},
        .printed = {testing::promptLine("INTO WHAT? ", c.answer), c.message},
        .roomAfter = c.fields.currentRoom,
        .after = c.after,
        .machineryAfter = testing::Machinery{c.fields.cartridgeInSlot, c.fields.chipsFitted, c.fields.powerCellFitted}};
}

class Put : public ::testing::TestWithParam<PutCase> {};

TEST_P(Put, AsksIntoWhatAndActsByThePair) { testing::checkCase(asVerbCase(GetParam())); }

// A word is matched to an object that is present, then the pair decides. SLOT therefore means one
// object in room 56 and another in room 15: cartridge 1 fits the second and gets IT WON'T FIT. at
// the first. The answers agree with a cut to four characters before an exact match: CONTAINER
// becomes CONT and "LOCK " becomes LOCK, which work, while "BOX " keeps its blank and CARTRIDGE
// becomes CART, which are not understood. The rows for the small card's two doors also list the
// other door's object, 85 or 62, which must still stand in its room.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Put,
    ::testing::Values(PutCase{.name = "OrangeCardPastTheBarrier",
                              .room = 56,
                              .before = {{40, CARRIED}},
                              .typed = "PUT ORAN",
                              .answer = "SLOT",
                              .message = "THE BARRIER VANISHES AND YOU WALK PAST.",
                              .after = {{40, CARRIED}, {27, 56}},
                              .fields = {57}},
                      PutCase{.name = "Cartridge1",
                              .room = 15,
                              .before = {{48, CARRIED}},
                              .typed = "PUT 1",
                              .answer = "SLOT",
                              .message = "O.K.",
                              .after = {{48, NOT_IN_PLAY}},
                              .fields = {15, 1}},
                      PutCase{
                          .name = "GadgetIntoTheHole",
                          .room = kHoleRoom,
                          .before = {{36, CARRIED}},
                          .typed = "PUT GADG",
                          .answer = "HOLE",
                          .message = "THE DOOR OPENS",
                          .after = {{kOpenHoleDoor, kHoleRoom}, {102, NOT_IN_PLAY}, {104, NOT_IN_PLAY}, {36, CARRIED}},
                          .fields = {39}},
                      PutCase{.name = "Cartridge2",
                              .room = 15,
                              .before = {{65, CARRIED}},
                              .typed = "PUT 2",
                              .answer = "SLOT",
                              .message = "O.K.",
                              .after = {{65, NOT_IN_PLAY}},
                              .fields = {15, 2}},
                      PutCase{.name = "Cartridge3FromTheFloor",
                              .room = 15,
                              .before = {{84, 15}},
                              .typed = "PUT 3",
                              .answer = "SLOT",
                              .message = "O.K.",
                              .after = {{84, NOT_IN_PLAY}},
                              .fields = {15, 3}},
                      PutCase{.name = "Cartridge4",
                              .room = 15,
                              .before = {{120, CARRIED}},
                              .typed = "PUT 4",
                              .answer = "SLOT",
                              .message = "O.K.",
                              .after = {{120, NOT_IN_PLAY}},
                              .fields = {15, 4}},
                      PutCase{.name = "SmallCardFirstDoor",
                              .room = kFirstCardRoom,
                              .before = {{59, CARRIED}},
                              .typed = "PUT CARD",
                              .answer = "SLOT",
                              .message = "THE DOOR OPENS",
                              .after = {{62, NOT_IN_PLAY}, {63, 59}, {59, CARRIED}, {85, 63}},
                              .fields = {59}},
                      // No row asks whether its door is open already.
                      PutCase{.name = "SmallCardFirstDoorAgain",
                              .room = kFirstCardRoom,
                              .before = {{59, CARRIED}, {62, NOT_IN_PLAY}, {63, 59}},
                              .typed = "PUT CARD",
                              .answer = "SLOT",
                              .message = "THE DOOR OPENS",
                              .after = {{62, NOT_IN_PLAY}, {63, 59}, {59, CARRIED}},
                              .fields = {59}},
                      PutCase{.name = "ChipsIntoTheComputerCard",
                              .room = 16,
                              .before = {{127, CARRIED}},
                              .typed = "PUT CHIP",
                              .answer = "COMP",
                              .message = "O.K.",
                              .after = {{47, NOT_IN_PLAY}, {127, CARRIED}},
                              .fields = {16, 0, 1}},
                      PutCase{.name = "CellFromTheFloorIntoTheCarriedContainer",
                              .room = 29,
                              .before = {{82, CARRIED}},
                              .typed = "PUT CELL",
                              .answer = "CONT",
                              .message = "O.K.",
                              .after = {{91, NOT_IN_PLAY}, {82, CARRIED}},
                              .fields = {29, 0, 0, 1}},
                      PutCase{.name = "ContainerCutToCont",
                              .room = 31,
                              .before = {{91, CARRIED}},
                              .typed = "PUT CELL",
                              .answer = "CONTAINER",
                              .message = "O.K.",
                              .after = {{91, NOT_IN_PLAY}, {82, 31}},
                              .fields = {31, 0, 0, 1}},
                      PutCase{.name = "KeyIntoTheLock",
                              .room = kLockRoom,
                              .before = {{41, CARRIED}},
                              .typed = "PUT KEY",
                              .answer = "LOCK",
                              .message = "THE DOOR OPENS",
                              .after = {{80, NOT_IN_PLAY}, {41, NOT_IN_PLAY}, {78, NOT_IN_PLAY}, {79, 30}},
                              .fields = {30}},
                      PutCase{.name = "LockWithATrailingBlank",
                              .room = kLockRoom,
                              .before = {{41, CARRIED}},
                              .typed = "PUT KEY",
                              .answer = "LOCK ",
                              .message = "THE DOOR OPENS",
                              .after = {{80, NOT_IN_PLAY}, {41, NOT_IN_PLAY}, {78, NOT_IN_PLAY}, {79, 30}},
                              .fields = {30}},
                      PutCase{.name = "SmallCardSecondDoor",
                              .room = kSecondCardRoom,
                              .before = {{59, CARRIED}},
                              .typed = "PUT CARD",
                              .answer = "SLOT",
                              .message = "O.K.",
                              .after = {{85, NOT_IN_PLAY}, {86, 63}, {59, CARRIED}, {62, 59}},
                              .fields = {63}},
                      // Present targets that no pair joins with the object.
                      PutCase{.name = "CartridgeIntoTheBarrierSlot",
                              .room = 56,
                              .before = {{48, CARRIED}},
                              .typed = "PUT 1",
                              .answer = "SLOT",
                              .message = "IT WON'T FIT.",
                              .after = {{48, CARRIED}},
                              .fields = {56}},
                      PutCase{.name = "OrangeCardIntoTheCartridgeSlot",
                              .room = 15,
                              .before = {{40, CARRIED}},
                              .typed = "PUT ORAN",
                              .answer = "SLOT",
                              .message = "IT WON'T FIT.",
                              .after = {{40, CARRIED}},
                              .fields = {15}},
                      PutCase{.name = "CoatIntoTheSlot",
                              .room = 15,
                              .before = {{32, CARRIED}},
                              .typed = "PUT COAT",
                              .answer = "SLOT",
                              .message = "IT WON'T FIT.",
                              .after = {{32, CARRIED}},
                              .fields = {15}},
                      PutCase{.name = "CellIntoTheBox",
                              .room = kRoomWithCloset,
                              .before = {{91, CARRIED}},
                              .typed = "PUT CELL",
                              .answer = "BOX",
                              .message = "IT WON'T FIT.",
                              .after = {{91, CARRIED}},
                              .fields = {12}},
                      PutCase{.name = "SlotIntoItself",
                              .room = 15,
                              .before = {},
                              .typed = "PUT SLOT",
                              .answer = "SLOT",
                              .message = "IT WON'T FIT.",
                              .after = {{kCartridgeSlot, 15}},
                              .fields = {15}},
                      // Targets that name no present object.
                      PutCase{.name = "ComputerCardElsewhere",
                              .room = 16,
                              .before = {{127, 15}},
                              .typed = "PUT CHIP",
                              .answer = "COMP",
                              .message = kNotUnderstood,
                              .after = {{kChips, 16}},
                              .fields = {16}},
                      PutCase{.name = "CartridgeCutToCart",
                              .room = 15,
                              .before = {{48, CARRIED}},
                              .typed = "PUT 1",
                              .answer = "CARTRIDGE",
                              .message = kNotUnderstood,
                              .after = {{48, CARRIED}},
                              .fields = {15}},
                      PutCase{.name = "BoxWithABlank",
                              .room = kRoomWithCloset,
                              .before = {{91, CARRIED}},
                              .typed = "PUT CELL",
                              .answer = "BOX ",
                              .message = kNotUnderstood,
                              .after = {{91, CARRIED}},
                              .fields = {12}},
                      PutCase{.name = "LowerCase",
                              .room = 15,
                              .before = {{48, CARRIED}},
                              .typed = "PUT 1",
                              .answer = "slot",
                              .message = kNotUnderstood,
                              .after = {{48, CARRIED}},
                              .fields = {15}},
                      PutCase{.name = "EmptyAnswer",
                              .room = 15,
                              .before = {{48, CARRIED}},
                              .typed = "PUT 1",
                              .answer = "",
                              .message = kNotUnderstood,
                              .after = {{48, CARRIED}},
                              .fields = {15}}),
    testing::caseName);

// Only the cartridge put in last counts, and the terminal shows it.
TEST(PutCartridges, TheLastOneReplacesTheFirstForGood) {
    TestGame t;
    t.at(15).carrying({kCartridge2, kCartridge4});
    t.command("PUT 2", {"SLOT"});
    // Accepted although cartridge 2 is in the slot: PUT does not ask for the slot to be free, and
    // the single number kept there goes from 2 to 4.
    t.command("PUT 4", {"SLOT"});
    EXPECT_EQ(t.state().cartridgeInSlot, 4);
    // 65 is cartridge 2, as in the table's row for PUT 2. Being replaced returns it neither to the
    // room nor to the player.
    EXPECT_EQ(locationOf(t.state(), 65), NOT_IN_PLAY);
    // This command asks more than once: GAMMA prints the output of the cartridge in the slot, and
    // DELTA is needed to switch the computer off and finish the command. The pod controls belong
    // to cartridge 4, the number the slot holds by now.
    EXPECT_EQ(t.command("PUSH BLAC", {"GAMMA", "DELTA"}),
              (Lines{"A VOICE SAYS: COMPUTER ACTIVE", "COMPUTER COMMAND: GAMMA",
                     "CARTRIDGE OUTPUT:", "POD CONTROLS:", " POWER: BLUE", " POD DOOR: GREEN", " DESTRUCT: YELLOW",
                     " LAUNCH: RED", "COMPUTER COMMAND: DELTA", "COMPUTER OFF"}));
}

TEST(PutBarrier, EachCrossingNeedsTheCardAgain) {
    TestGame t;
    t.at(56).carrying({kOrangeCard});
    t.command("PUT ORAN", {"SLOT"});
    EXPECT_EQ(t.state().currentRoom, 57);
    // Puts the player back by hand and leaves the card alone, so the second PUT can work only if
    // the first did not use the card up.
    t.at(56);
    // The same question and message again, so the barrier did not stay open. The returned lines
    // cover this command alone, without those of the first crossing.
    EXPECT_EQ(t.command("PUT ORAN", {"SLOT"}), (Lines{"INTO WHAT? SLOT", "THE BARRIER VANISHES AND YOU WALK PAST."}));
    EXPECT_EQ(t.state().currentRoom, 57);
}

// A plain test can use the name Put beside the table because the table's cases are registered as
// Pairs/Put. It is written out by hand since checkCase returns before looking at the state once a
// case names an ending.
TEST(Put, EndOfInputAtTheQuestionEndsCleanly) {
    TestGame t;
    t.at(15).carrying({kCartridge1});
    // No answer is supplied, so the input runs out at the question. The prompt's trailing blank is
    // missing from the transcript, as in promptLine.
    EXPECT_EQ(t.command("PUT 1"), Lines{"INTO WHAT?"});
    EXPECT_EQ(t.ending(), Ending::InputClosed);
    // The cartridge is still in hand: nothing moves until the question is answered.
    EXPECT_EQ(locationOf(t.state(), 48), CARRIED);
}

}  // namespace
}  // namespace vantaris
