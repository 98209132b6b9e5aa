/*
 * Checks the cycle of a turn as seen on the screen and in the transcript: the room's block is
 * drawn from row 1, the prompt stands on row 24, and prompt and answer scroll up before the next
 * prompt. Keys are queued first and then played; when they run out at a prompt the game ends as
 * InputClosed, while leaving through QUIT ends it as Stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::TestGame;

using testing::kDashes;

// Screen rows count from 1 and the list from 0, so rows[23] is the prompt's row 24.
Lines screenRows(const TestGame& t) {
    Lines rows;
    for (int row = 1; row <= kScreenRows; ++row) rows.push_back(t.row(row));
    return rows;
}

TEST(TurnLoop, FirstScreenShowsTheBlockFromRowOneAndThePromptOnRow24) {
    TestGame t;
    t.keys().type("E");  // typed, but input ends before Enter
    t.turns({});
    Lines expected(kScreenRows);
    expected[0] = "YOU ARE IN A DETENTION CELL";
    expected[1] = "YOU SEE:A CLOSED DOOR, A SMALL COT.";
    expected[2] = "YOU CAN GO EAST.";
    expected[3] = kDashes;
    expected[23] = "YOUR ACTION? E";
    EXPECT_EQ(screenRows(t), expected);
    EXPECT_EQ(t.ending(), Ending::InputClosed);
}

TEST(TurnLoop, EachTurnsPromptAndAnswerScrollUpUnderTheNextPrompt) {
    TestGame t;
    t.keys().typeLine("E");
    t.keys().typeLine("W");
    t.keys().type("X");
    t.turns({});
    const Lines rows = screenRows(t);
    EXPECT_EQ(rows[0], "YOU ARE IN A DETENTION CELL");
    // A turn scrolls its prompt and answer up by two rows: the E typed on row 24 is on row 22
    // after one turn and on row 20, rows[19], after two.
    EXPECT_EQ(rows[19], "YOUR ACTION? E");
    EXPECT_EQ(rows[20], "O.K.");
    EXPECT_EQ(rows[21], "YOUR ACTION? W");
    EXPECT_EQ(rows[22], "O.K.");
    EXPECT_EQ(rows[23], "YOUR ACTION? X");
    EXPECT_EQ(rows[24], "");
}

TEST(TurnLoop, ALongerBlockOverwritesTheScrolledLines) {
    TestGame t;
    // Twelve turns scroll 24 lines, enough to bring old prompts into rows 1 to 4; E then W ends
    // each round back in the cell.
    for (int turn = 0; turn < 6; ++turn) {
        t.keys().typeLine("E");
        t.keys().typeLine("W");
    }
    t.keys().type("X");  // the next turn draws its block, then input ends
    t.turns({});
    // Rows 1 to 4 always show the block, whatever scrolled into them.
    EXPECT_EQ(t.row(1), "YOU ARE IN A DETENTION CELL");
    EXPECT_EQ(t.row(2), "YOU SEE:A CLOSED DOOR, A SMALL COT.");
    EXPECT_EQ(t.row(4), kDashes);
}

TEST(TurnLoop, TranscriptOfAFirstMove) {
    TestGame t;
    EXPECT_EQ(t.turns({"E"}), (Lines{"YOU ARE IN A DETENTION CELL", "YOU SEE:A CLOSED DOOR, A SMALL COT.",
                                     "YOU CAN GO EAST.", kDashes, "YOUR ACTION? E", "O.K."}));
}

struct QuitCase {
    const char* answer;
    bool goesOn;
};

class Quit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quit, AnswerBeginningWithCapitalNKeepsPlaying) {
    TestGame t;
    const Lines printed = t.command("QUIT", {GetParam().answer});
    std::string question = std::string("DO YOU WANT TO QUIT? ") + GetParam().answer;
    // The transcript drops blanks at a line's end, so with an empty answer the question loses the
    // one after its mark.
    question.erase(question.find_last_not_of(' ') + 1);
    if (GetParam().goesOn) {
        EXPECT_EQ(printed, Lines{question});
        EXPECT_FALSE(t.ended());
    } else {
        EXPECT_EQ(printed, (Lines{question, testing::kFailed}));
        EXPECT_EQ(t.ending(), Ending::Stopped);
    }
}

// Leading blanks are skipped, so "   NO" goes on; a small n, an empty answer or one starting with
// a comma ends the game.
INSTANTIATE_TEST_SUITE_P(TurnLoop, Quit,
                         ::testing::Values(QuitCase{"N", true}, QuitCase{"NO", true}, QuitCase{"NOT YET", true},
                                           QuitCase{"   NO", true}, QuitCase{"n", false}, QuitCase{"Y", false},
                                           QuitCase{"YES", false}, QuitCase{"", false}, QuitCase{",N", false}));

TEST(TurnLoop, QuittingLongWordsCount) {
    TestGame t;
    t.command("QUITTING", {"Y"});
    EXPECT_EQ(t.ending(), Ending::Stopped);
}

TEST(TurnLoop, EndOfInputAtTheQuitQuestionEndsCleanly) {
    TestGame t;
    // No answer is queued, so input ends at the question, which must not be taken for a yes.
    t.command("QUIT");
    EXPECT_EQ(t.ending(), Ending::InputClosed);
}

}  // namespace
}  // namespace vantaris
