#include <gtest/gtest.h>

#include <string>

#include "support/test_game.hpp"
#include "verb_case.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::VerbCase;

const Lines kForeign{"IT'S WRITTEN IN A STRANGE LANGUAGE."};
const Lines kNothing{"IT SAYS:", "NOTHING."};

class Read : public ::testing::TestWithParam<VerbCase> {};

TEST_P(Read, ShowsTheWritingWithTheTranslatorAtHand) { testing::checkCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Read, Read,
    ::testing::Values(
        // Without the translator nothing can be read, writing or not.
        VerbCase{.name = "CotAtTheStart", .room = 1, .typed = "READ COT", .printed = kForeign},
        VerbCase{.name = "SignWithoutTheTranslator", .room = 56, .typed = "READ SIGN", .printed = kForeign},
        VerbCase{.name = "TranslatorInTheNextRoom", .room = 56, .placed = {{50, 55}}, .typed = "READ SIGN",
                 .printed = kForeign},

        VerbCase{.name = "TranslatorOnTheFloor", .room = 56, .placed = {{50, 56}}, .typed = "READ SIGN",
                 .printed = {"IT SAYS:", "AUTHORIZED PERSONNEL ONLY"}},
        VerbCase{.name = "Badge", .room = 1, .carried = {50, 33}, .typed = "READ BADG",
                 .printed = {"IT SAYS:", "RESEARCH TECHNICAL SECURITY CLEARANCE: 2"}},
        VerbCase{.name = "SmallBox", .room = 33, .carried = {50}, .typed = "READ BOX",
                 .printed = {"IT SAYS:", "DANGER -> RADIOACTIVE <-"}},
        VerbCase{.name = "LowestNumberedNote", .room = 22, .carried = {50, 98}, .placed = {{61, 22}},
                 .typed = "READ NOTE", .printed = {"IT SAYS:", "NAVIGATION CARD SENT TO ENGINEERING FOR TESTING"}},
        VerbCase{.name = "AccessCodeNote", .room = 35, .carried = {50}, .placed = {{98, 35}}, .typed = "READ NOTE",
                 .printed = {"IT SAYS:", "ALPHA CODE : MERIDIAN FOX"}},
        VerbCase{.name = "CircuitBoard", .room = 1, .carried = {50, 66}, .typed = "READ BOAR",
                 .printed = {"IT SAYS:", "COMMUNCATIONS 447-A6"}},

        // Objects without writing.
        VerbCase{.name = "Cot", .room = 1, .carried = {50}, .typed = "READ COT", .printed = kNothing},
        VerbCase{.name = "TheTranslatorItself", .room = 1, .carried = {50}, .typed = "READ TRAN",
                 .printed = kNothing},
        VerbCase{.name = "ComputerCard", .room = 1, .carried = {50, 127}, .typed = "READ COMP",
                 .printed = kNothing}),
    testing::caseName);

// The long texts start on a fresh row after a blank one and wrap at column 80.
TEST(Read, TheListFillsThreeRows) {
    testing::TestGame t;
    t.carrying({50, 39});
    t.command("READ LIST");
    EXPECT_EQ(t.row(18), "YOUR ACTION? READ LIST");
    EXPECT_EQ(t.row(19), "IT SAYS:");
    EXPECT_EQ(t.row(20), "");
    EXPECT_EQ(t.screen().rowText(21), "COMPUTER ACCESS CODES" + std::string(59, ' '));
    EXPECT_EQ(t.row(22), "ALPHA: ORDERS|BETA: DAMAGE REPORT|GAMMA:INSTRUCTIONS CARTRIDGE|DELTA: COMPUTER O");
    EXPECT_EQ(t.row(23), "FF");
    EXPECT_EQ(t.row(24), "");
    EXPECT_EQ(t.screen().cursorRow(), 24);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
}

TEST(Read, TheFormFillsTwoRows) {
    testing::TestGame t;
    t.carrying({50, 15});
    t.command("READ FORM");
    EXPECT_EQ(t.row(19), "YOUR ACTION? READ FORM");
    EXPECT_EQ(t.row(20), "IT SAYS:");
    EXPECT_EQ(t.row(21), "");
    EXPECT_EQ(t.row(22), "FROM DETENTION TO REPAIR, DEFECTS ON ESCAPE POD: COMMUNICATION MODULE/MAIN NAVIG");
    EXPECT_EQ(t.row(23), "ATION MODULE/PRIMARY CLOAKING MODULE");
    EXPECT_EQ(t.row(24), "");
}

}  // namespace
}  // namespace vantaris
