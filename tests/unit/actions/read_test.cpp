/*
 * Checks the READ command, whose output depends on whether the translator is in reach and whether
 * the object bears writing. Short texts go through the shared one-command checker, which, with no
 * expected moves listed, also confirms that reading leaves objects, room and machinery as they
 * were. Longer texts are checked on the screen itself, because their position, the blank rows and
 * the cursor matter there.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.hpp"
#include "verb_case.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

// The full output: without the translator the heading IT SAYS: is not printed, so an object's lack
// of writing stays hidden.
const Lines kForeign{"IT'S WRITTEN IN A STRANGE LANGUAGE."};
const Lines kNothing{"IT SAYS:", "NOTHING."};

class Read : public ::testing::TestWithParam<VerbCase> {};

TEST_P(Read, ShowsTheWritingWithTheTranslatorAtHand) { testing::checkCase(GetParam()); }

// The translator works carried or lying in the same room, but not from room 55 while the player is
// in 56. With two notes present the object number decides, not who holds it: the carried drawer
// note loses to the lab note on the floor, and on its own it prints the alpha code.
INSTANTIATE_TEST_SUITE_P(
    Read, Read,
    ::testing::Values(
        // Without the translator nothing can be read, writing or not.
        VerbCase{.name = "CotAtTheStart", .room = kDetentionCell, .typed = "READ COT", .printed = kForeign},
        VerbCase{.name = "SignWithoutTheTranslator", .room = 56, .typed = "READ SIGN", .printed = kForeign},
        VerbCase{.name = "TranslatorInTheNextRoom",
                 .room = 56,
                 .placed = {{kTranslator, 55}},
                 .typed = "READ SIGN",
                 .printed = kForeign},

        VerbCase{.name = "TranslatorOnTheFloor",
                 .room = 56,
                 .placed = {{kTranslator, 56}},
                 .typed = "READ SIGN",
                 .printed = {"IT SAYS:", "AUTHORIZED PERSONNEL ONLY"}},
        VerbCase{.name = "Badge",
                 .room = kDetentionCell,
                 .carried = {kTranslator, kSmallBadge},
                 .typed = "READ BADG",
                 .printed = {"IT SAYS:", "RESEARCH TECHNICAL SECURITY CLEARANCE: 2"}},
        VerbCase{.name = "SmallBox",
                 .room = 33,
                 .carried = {kTranslator},
                 .typed = "READ BOX",
                 .printed = {"IT SAYS:", "DANGER -> RADIOACTIVE <-"}},
        VerbCase{.name = "LowestNumberedNote",
                 .room = kElectronicsLab,
                 .carried = {kTranslator, kDrawerNote},
                 .placed = {{kLabNote, kElectronicsLab}},
                 .typed = "READ NOTE",
                 .printed = {"IT SAYS:", "NAVIGATION CARD SENT TO ENGINEERING FOR TESTING"}},
        VerbCase{.name = "AccessCodeNote",
                 .room = kOffice,
                 .carried = {kTranslator},
                 .placed = {{kDrawerNote, kOffice}},
                 .typed = "READ NOTE",
                 .printed = {"IT SAYS:", "ALPHA CODE : MERIDIAN FOX"}},
        VerbCase{.name = "CircuitBoard",
                 .room = kDetentionCell,
                 .carried = {kTranslator, kCircuitBoard},
                 .typed = "READ BOAR",
                 .printed = {"IT SAYS:", "COMMUNCATIONS 447-A6"}},

        // Objects without writing.
        VerbCase{
            .name = "Cot", .room = kDetentionCell, .carried = {kTranslator}, .typed = "READ COT", .printed = kNothing},
        VerbCase{.name = "TheTranslatorItself",
                 .room = kDetentionCell,
                 .carried = {kTranslator},
                 .typed = "READ TRAN",
                 .printed = kNothing},
        VerbCase{.name = "ComputerCard",
                 .room = kDetentionCell,
                 .carried = {kTranslator, kComputerCard},
                 .typed = "READ COMP",
                 .printed = kNothing}),
    testing::caseName);

// The long texts start on a fresh row after a blank one and wrap at column
// 80: the rows from the typed command down to row 24.
struct LongText {
    const char* name;
    int object;
    const char* typed;
    // Starts with the echoed command and ends with the empty row the cursor is left on. The test
    // takes the row count from here, so leaving out a blank row shifts the whole comparison.
    Lines rows;
};

class ReadLong : public ::testing::TestWithParam<LongText> {};

TEST_P(ReadLong, WrapsBelowABlankRow) {
    testing::TestGame t;
    // Without the translator in hand the text would be replaced by kForeign.
    t.carrying({50, GetParam().object});
    t.command(GetParam().typed);
    const Lines& rows = GetParam().rows;
    // Counts back from the bottom: the list has 7 rows, so with the last row at 24 the first is
    // 18; the form has 6 and starts at 19.
    const int first = kLastScrollRow - static_cast<int>(rows.size()) + 1;
    for (int row = first; row <= kLastScrollRow; ++row) EXPECT_EQ(t.row(row), rows[row - first]) << "row " << row;
    // A line end follows the text, so the cursor waits at the start of the empty bottom row;
    // columns count from 1.
    EXPECT_EQ(t.screen().cursorRow(), kLastScrollRow);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Read, ReadLong,
    ::testing::Values(LongText{"TheListFillsThreeRows",
                               39,
                               "READ LIST",
                               {"YOUR ACTION? READ LIST", "IT SAYS:", "", "COMPUTER ACCESS CODES",
                                "ALPHA: ORDERS|BETA: DAMAGE REPORT|GAMMA:INSTRUCTIONS CARTRIDGE|DELTA: COMPUTER O",
                                "FF", ""}},
                      LongText{"TheFormFillsTwoRows",
                               15,
                               "READ FORM",
                               {"YOUR ACTION? READ FORM", "IT SAYS:", "",
                                "FROM DETENTION TO REPAIR, DEFECTS ON ESCAPE POD: COMMUNICATION MODULE/MAIN NAVIG",
                                "ATION MODULE/PRIMARY CLOAKING MODULE", ""}}),
    testing::caseName);

// The blanks after the list's title are written, not skipped.
TEST(Read, TheListsTitleRowIsFilledWithBlanks) {
    testing::TestGame t;
    t.carrying({kTranslator, kList});
    t.command("READ LIST");
    // rowText gives the row at full width, where row drops trailing blanks: the title's 21
    // characters and 59 blanks make 80. Row 21 is the fourth of the list's expected rows, counted
    // from 18.
    EXPECT_EQ(t.screen().rowText(21), "COMPUTER ACCESS CODES" + std::string(59, ' '));
}

}  // namespace
}  // namespace vantaris
