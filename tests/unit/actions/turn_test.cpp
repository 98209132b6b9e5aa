/*
 * Checks the TURN command, which works the elevator when used on the handle. With the translator
 * carried, the ride closes the door, redraws the room description at the top of the screen, asks
 * for a stop and opens the door again, storing the stop if the answer was accepted. Without it the
 * player suffocates and the game ends before a question is asked. Turning the other objects tried
 * here has no effect.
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

using testing::kDashes;

// In the elevator with the translator, the stop last chosen set beforehand.
struct RideCase {
    const char* name;
    // The refused rows start from 8, 17 and 34 as well as from 9, the value a fresh game holds, so
    // a refusal that reset the stop would show.
    int stopBefore;
    const char* answer;
    int stopAfter;
    Lines answered;  // what follows the typed answer
};

class Ride : public ::testing::TestWithParam<RideCase> {};

TEST_P(Ride, TheAnswerChoosesTheStopAndTheDoorOpensAgain) {
    const RideCase& c = GetParam();
    TestGame t;
    t.at(kElevator).carrying({kTranslator});
    t.state().elevatorStop = c.stopBefore;
    // The block lists a closed door because it is drawn in the middle of the ride, while the
    // checks on objects 25 and 26 below look at the state after the door has opened again.
    Lines expected{"THE DOOR CLOSES, AND",
                   "A VOICE SAYS:WHERE TO?",
                   "YOU ARE IN AN ELEVATOR",
                   "YOU SEE:A HANDLE IN THE WALL, A CLOSED DOOR.",
                   "YOU CAN GO NOWHERE.",
                   kDashes,
                   testing::promptLine("? ", c.answer)};
    expected.insert(expected.end(), c.answered.begin(), c.answered.end());
    EXPECT_EQ(t.command("TURN HAND", {c.answer}), expected);
    EXPECT_EQ(t.state().elevatorStop, c.stopAfter);
    EXPECT_EQ(t.state().currentRoom, kElevator);
    EXPECT_EQ(locationOf(t.state(), 25), kElevator);
    EXPECT_EQ(locationOf(t.state(), 26), NOT_IN_PLAY);
    EXPECT_FALSE(t.ended());
}

const Lines kOpens{"THE DOOR OPENS."};
const Lines kInputError{"A VOICE SAYS:", "INPUT ERROR"};

// Stop names must match in full and in capitals: REPA and LAUNCH are refused, though a command
// word such as HAND may be cut short. Leading blanks are dropped and text from a comma on is
// ignored, so REPAIR,PLEASE gives 17, but a trailing blank counts and makes LAUNCH BAY fail.
INSTANTIATE_TEST_SUITE_P(Turn, Ride,
                         ::testing::Values(RideCase{"Detention", 9, "DETENTION", 8, kOpens},
                                           RideCase{"Repair", 9, "REPAIR", 17, kOpens},
                                           RideCase{"LaunchBay", 9, "LAUNCH BAY", 34, kOpens},
                                           RideCase{"Engineering", 9, "ENGINEERING", 24, kOpens},
                                           RideCase{"TheSameStopAgain", 24, "ENGINEERING", 24, kOpens},
                                           RideCase{"LeadingBlanks", 9, "   LAUNCH BAY", 34, kOpens},
                                           RideCase{"CutAtTheComma", 9, "REPAIR,PLEASE", 17, kOpens},
                                           RideCase{"TrailingBlank", 9, "LAUNCH BAY ", 9, kInputError},
                                           RideCase{"LowerCase", 17, "launch bay", 17, kInputError},
                                           RideCase{"OneWordOfTwo", 8, "LAUNCH", 8, kInputError},
                                           RideCase{"FourCharacters", 9, "REPA", 9, kInputError},
                                           RideCase{"Empty", 34, "", 34, kInputError}),
                         testing::caseName);

TEST(Turn, RedrawsTheBlockMidTurnAndTakesTheAnswerOnRow8) {
    TestGame t;
    t.at(kElevator).carrying({kTranslator});
    t.command("TURN HAND", {"LAUNCH BAY"});
    EXPECT_EQ(t.row(1), "YOU ARE IN AN ELEVATOR");
    EXPECT_EQ(t.row(2), "YOU SEE:A HANDLE IN THE WALL, A CLOSED DOOR.");
    EXPECT_EQ(t.row(4), kDashes);
    EXPECT_EQ(t.row(8), "? LAUNCH BAY");
    EXPECT_EQ(t.row(9), "THE DOOR OPENS.");
    EXPECT_EQ(t.screen().cursorRow(), 10);
    // The lines before the redraw stay where the scrolling left them.
    EXPECT_EQ(t.row(21), "YOUR ACTION? TURN HAND");
    EXPECT_EQ(t.row(22), "THE DOOR CLOSES, AND");
    EXPECT_EQ(t.row(23), "A VOICE SAYS:WHERE TO?");
}

struct NothingCase {
    int room;
    const char* typed;
};

class TurnNothing : public ::testing::TestWithParam<NothingCase> {};

TEST_P(TurnNothing, OnlyTheHandleTurns) {
    TestGame t;
    t.at(GetParam().room);
    EXPECT_EQ(t.command(GetParam().typed), Lines{"NOTHING HAPPENS."});
    EXPECT_EQ(locationOf(t.state(), 25), kElevator);
    // Not set by this test, so 9 is the fresh game's own value left untouched.
    EXPECT_EQ(t.state().elevatorStop, 9);
    EXPECT_FALSE(t.ended());
}

INSTANTIATE_TEST_SUITE_P(Turn, TurnNothing,
                         ::testing::Values(NothingCase{27, "TURN LEVE"},  // only pushing it kills
                                           NothingCase{9, "TURN DOOR"},   // no translator needed for this
                                           NothingCase{1, "TURN COT"}));

class Suffocation : public ::testing::TestWithParam<int> {};

// The message is longer than a row: it starts below a blank row and wraps at column 80.
TEST_P(Suffocation, WithoutTheTranslatorCarried) {
    TestGame t;
    t.at(kElevator);
    if (GetParam() != NOT_IN_PLAY) t.with(50, GetParam());
    // The first text row is exactly 80 characters, counting the two blanks after TRAPPED; with one
    // blank the break would fall after SUFFOCAT. No answer is supplied and none is asked for, so
    // the game ends as Stopped rather than InputClosed.
    EXPECT_EQ(t.command("TURN HAND"),
              (Lines{"", "THE DOOR CLOSES, AND YOU HEAR A STRANGE VOICE. YOU ARE TRAPPED  AND SOON SUFFOCA", "TE.",
                     testing::kFailed}));
    EXPECT_EQ(t.ending(), Ending::Stopped);
    EXPECT_EQ(locationOf(t.state(), 25), kElevator);
    EXPECT_EQ(locationOf(t.state(), 26), NOT_IN_PLAY);
}

// Lying on the floor is not enough here, unlike for READ, which accepts a translator lying in the
// room.
INSTANTIATE_TEST_SUITE_P(Turn, Suffocation,
                         ::testing::Values(NOT_IN_PLAY,  // still the box
                                           kElevator));  // on the elevator floor

TEST(Turn, EndOfInputAtTheQuestionEndsCleanly) {
    TestGame t;
    t.at(kElevator).carrying({kTranslator});
    t.command("TURN HAND");
    EXPECT_EQ(t.ending(), Ending::InputClosed);
    // The question was already on row 8 when the input ran out; its trailing blank is dropped.
    EXPECT_EQ(t.row(8), "?");
}

}  // namespace
}  // namespace vantaris
