/*
 * Checks how a typed line becomes a verb and an object. The line is split into words cut to four
 * characters, the verb is looked up, and the noun is matched against objects that are carried or
 * in the room. Lines that fail on the way get one common answer and leave the room as it was; the
 * others leave their verb and object numbers in the state, where the tests read them.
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

using testing::kNotUnderstood;

struct Rejected {
    int room;
    const char* typed;
};

class RejectedLine : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedLine, GetsTheOneAnswerAndChangesNothing) {
    TestGame t;
    t.at(GetParam().room);
    EXPECT_EQ(t.command(GetParam().typed), Lines{kNotUnderstood});
    EXPECT_EQ(t.state().currentRoom, GetParam().room);
    EXPECT_EQ(t.state().nounObject, 0);
    EXPECT_FALSE(t.ended());
}

// Words are matched exactly, in capitals, with one blank between: a second blank or one at the end
// makes the noun something other than BOX. INV fails while INVE passes, since a shorter word is
// not filled out.
INSTANTIATE_TEST_SUITE_P(Parser, RejectedLine,
                         ::testing::Values(Rejected{1, ""},           // empty line
                                           Rejected{1, "      "},     // only blanks
                                           Rejected{1, "GET"},        // a verb alone
                                           Rejected{1, "LOOK"},       // LOOK alone
                                           Rejected{1, "QUIT NOW"},   // a special word with a noun
                                           Rejected{1, "N DOOR"},     // likewise
                                           Rejected{1, "N "},         // trailing blank: verb N
                                           Rejected{1, "NORTH"},      // longer than the one-letter word
                                           Rejected{1, "NO"},         //
                                           Rejected{1, "IN"},         // not I, not INVE
                                           Rejected{1, "INV"},        //
                                           Rejected{1, "GO NORTH"},   // no object has the key NORT
                                           Rejected{1, "get cot"},    // lower case
                                           Rejected{12, "GET BOX "},  // trailing blank after a noun
                                           Rejected{12, "GET  BOX"},  // two blanks
                                           Rejected{12, "GET THE BOX"}, Rejected{12, "GOT BOX"},  // unknown verb
                                           Rejected{12, "GETS BOX"},                              //
                                           Rejected{1, "GET BOX"},                                // no box in room 1
                                           Rejected{1, "SAVE GAME"},                              //
                                           Rejected{1, "\t\x01"}));                               // only control bytes

struct Resolved {
    int room;
    const char* typed;
    int verb;
    int object;
};

// The answer printed is not compared, so a case holds even if the verb then refuses the object;
// what counts is the numbers left in the state.
class ResolvedLine : public ::testing::TestWithParam<Resolved> {};

TEST_P(ResolvedLine, ReachesTheVerbWithThePresentObject) {
    TestGame t;
    t.at(GetParam().room);
    t.command(GetParam().typed);
    EXPECT_EQ(t.state().verbNumber, GetParam().verb);
    EXPECT_EQ(t.state().nounObject, GetParam().object);
}

// The room decides between objects with one name: BOX is object 22 in room 12 and 92 in room 33.
// LOOK and EXAMINE are both verb 5, and text from a comma on is dropped, so "GET BOX,LATER" is GET
// BOX.
INSTANTIATE_TEST_SUITE_P(Parser, ResolvedLine,
                         ::testing::Values(Resolved{12, "GET BOX", 2, 22}, Resolved{33, "GET BOX", 2, 92},
                                           Resolved{1, "OPEN DOOR", 6, 1}, Resolved{1, "LOOK COT", 5, 2},
                                           Resolved{1, "EXAMINE COT", 5, 2}, Resolved{1, "DROP COT", 3, 2},
                                           Resolved{16, "GET 1", 2, 48}, Resolved{12, "GET BOX,LATER", 2, 22},
                                           Resolved{53, "GO DOOR", 1, 34}, Resolved{8, "PUSH BUTTON", 7, 18},
                                           Resolved{9, "TURN HANDLE", 8, 24}, Resolved{31, "PUT CONTAINER", 9, 82},
                                           Resolved{22, "READ TABLE", 4, 60}));

TEST(Parser, LowestNumberedPresentObjectWinsAndCarriedCounts) {
    TestGame t;
    t.at(kMainframeRoom).with(kLabNote, kMainframeRoom);  // notes 61 and 71 both in room 23
    t.command("READ NOTE");
    EXPECT_EQ(t.state().nounObject, 61);

    TestGame u;
    u.at(20).carrying({kScrewdriver});  // the carried screwdriver beats the screen
    // SCREWDRIVER and SCREEN are the same word once cut to four characters, so the object numbers
    // have to settle it.
    u.command("GET SCRE");
    EXPECT_EQ(u.state().nounObject, 67);
}

TEST(Parser, CommandFieldsAreClearedEveryTurn) {
    TestGame t;
    t.command("LOOK COT");
    // Without a nonzero object first, the zero checked below would prove nothing.
    ASSERT_EQ(t.state().nounObject, 2);
    t.command("FLY");
    EXPECT_EQ(t.state().verbNumber, 0);
    EXPECT_EQ(t.state().nounObject, 0);
    // The typed word stays readable although no verb has that name and the verb number is 0.
    EXPECT_EQ(t.state().verbWord, "FLY");
    EXPECT_EQ(t.state().nounWord, "");
}

TEST(Parser, WordsAreCutToFourCharacters) {
    TestGame t;
    t.command("EXAMINE SMALLCOT");
    EXPECT_EQ(t.state().verbWord, "EXAM");
    EXPECT_EQ(t.state().nounWord, "SMAL");
}

TEST(Parser, InventoryWordsAndTheirLongForms) {
    for (const char* typed : {"I", "INVE", "INVENTORY"}) {
        TestGame t;
        EXPECT_EQ(t.command(typed), (Lines{"YOU HAVE:", "NOTHING."})) << typed;
    }
}

TEST(Parser, CompassWordsMove) {
    TestGame t;
    EXPECT_EQ(t.command("E"), Lines{"O.K."});
    EXPECT_EQ(t.state().currentRoom, 2);
}

TEST(Parser, OverlongLinesAndHighBytesAreRejectedSafely) {
    TestGame t;
    EXPECT_EQ(t.command(std::string(300, 'A')), Lines{kNotUnderstood});
    // The same game takes this second line, so the 300 characters before it must leave the parser
    // ready for more.
    EXPECT_EQ(t.command("GET \xC3\xA9"), Lines{kNotUnderstood});
}

}  // namespace
}  // namespace vantaris
