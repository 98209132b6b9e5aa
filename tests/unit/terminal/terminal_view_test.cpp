#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "console/program_end.hpp"
#include "console/screen.hpp"
#include "frontend/exit_status.hpp"
#include "terminal/terminal_view.hpp"

#define NCURSES_NOMACROS
#include <curses.h>

namespace vantaris {
namespace {

using Lines = std::vector<std::string>;

struct CursesKeyCase {
    int code;
    int key;
};

class CursesKeys : public ::testing::TestWithParam<CursesKeyCase> {};

TEST_P(CursesKeys, DecodeToTheEditorsKeys) { EXPECT_EQ(keyFromCurses(GetParam().code), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Terminal, CursesKeys,
    ::testing::Values(
        CursesKeyCase{'A', 'A'}, CursesKeyCase{' ', ' '}, CursesKeyCase{'~', '~'}, CursesKeyCase{'a', 'a'},
        // Backspace comes as either byte or as the keypad's code, depending on the terminal.
        CursesKeyCase{KEY_BACKSPACE, keys::kBackspace}, CursesKeyCase{127, keys::kBackspace},
        CursesKeyCase{8, keys::kBackspace}, CursesKeyCase{KEY_LEFT, keys::kLeftArrow}, CursesKeyCase{27, keys::kEscape},
        CursesKeyCase{'\r', keys::kEnter}, CursesKeyCase{'\n', keys::kEnter}, CursesKeyCase{KEY_ENTER, keys::kEnter},
        CursesKeyCase{KEY_RIGHT, keys::kOther}, CursesKeyCase{KEY_UP, keys::kOther},
        CursesKeyCase{KEY_DC, keys::kOther}, CursesKeyCase{KEY_F(1), keys::kOther}, CursesKeyCase{'\t', keys::kOther},
        CursesKeyCase{3, keys::kOther}, CursesKeyCase{128, keys::kOther}, CursesKeyCase{255, keys::kOther}));

TEST(TerminalSize, TwentyFourRowsOfEightyColumnsAreEnough) {
    EXPECT_TRUE(terminalFits(24, 80));
    EXPECT_TRUE(terminalFits(25, 80));
    EXPECT_TRUE(terminalFits(60, 200));
    EXPECT_FALSE(terminalFits(23, 80));
    EXPECT_FALSE(terminalFits(24, 79));
    EXPECT_FALSE(terminalFits(0, 0));
}

TEST(TerminalSize, TheNoticeSaysWhatIsNeededAndWhatThereIs) {
    EXPECT_EQ(smallTerminalNotice(20, 60), (Lines{"Vantaris needs a terminal of at least 80 columns by 24 rows;",
                                                  "this one is 60 by 20. Please make it larger to go on."}));
}

TEST(TerminalSize, TheNoticeFitsEvenANarrowOrShortTerminal) {
    const Lines narrow = smallTerminalNotice(24, 16);
    ASSERT_FALSE(narrow.empty());
    std::string joined;
    for (const std::string& line : narrow) {
        EXPECT_LE(line.size(), 16u) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    // Wrapped at blanks, nothing lost.
    EXPECT_EQ(joined,
              "Vantaris needs a terminal of at least 80 columns by 24 rows; this one is 16 by 24. "
              "Please make it larger to go on.");

    for (const std::string& line : smallTerminalNotice(24, 5)) EXPECT_LE(line.size(), 5u) << line;
    EXPECT_EQ(smallTerminalNotice(2, 16).size(), 2u);
    EXPECT_TRUE(smallTerminalNotice(0, 80).empty());
}

TEST(TerminalScreen, ARowIsShownWithEveryCellAndUnprintableCharactersAsBlanks) {
    Screen screen;
    screen.writeText("A\tB\x7f");
    EXPECT_EQ(shownRow(screen, 1), "A B " + std::string(76, ' '));
}

TEST(TerminalScreen, TheRowsLeftAtTheEndRunToTheLastOneHoldingAnything) {
    Screen screen;
    EXPECT_EQ(rowsLeftOnExit(screen), Lines{});
    screen.printText("YOU ARE IN A DETENTION CELL   ");
    screen.moveCursor(3, 5);
    screen.printText("X");
    screen.moveCursor(24, 1);
    screen.writeText("YOUR ACTION? ");
    const Lines rows = rowsLeftOnExit(screen);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], "YOU ARE IN A DETENTION CELL");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "    X");
    EXPECT_EQ(rows[23], "YOUR ACTION?");

    screen.endLine();  // the prompt scrolls up; the empty row under it is not kept
    EXPECT_EQ(rowsLeftOnExit(screen).size(), 23u);
    EXPECT_EQ(rowsLeftOnExit(screen).back(), "YOUR ACTION?");
}

TEST(ExitStatus, ZeroForEveryEndingOfTheGameAndTheSignalAbove128) {
    EXPECT_EQ(exitStatus(Ending::Stopped, 0), 0);
    EXPECT_EQ(exitStatus(Ending::InputClosed, 0), 0);
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGINT), 130);
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGTERM), 143);
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGHUP), 129);
}

}  // namespace
}  // namespace vantaris
