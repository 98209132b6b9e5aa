/*
 * Checks how a Screen becomes rows of text for a terminal window: which sizes are enough, what
 * notice stands in for the game in a smaller one, and which rows remain at exit. Tests that need a
 * Screen make their own and compare the strings that come back. Screen counts rows and columns
 * from 1, while Lines and the cursor in a Frame count from 0, so expected positions are one lower.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/screen_view.hpp"
#include "console/screen.hpp"
#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;

TEST(TerminalSize, TwentyFourRowsOfEightyColumnsAreEnough) {
    EXPECT_TRUE(terminalFits(24, 80));
    EXPECT_TRUE(terminalFits(25, 80));
    EXPECT_TRUE(terminalFits(60, 200));
    EXPECT_FALSE(terminalFits(23, 80));
    EXPECT_FALSE(terminalFits(24, 79));
    EXPECT_FALSE(terminalFits(0, 0));
}

TEST(TerminalSize, TheNoticeSaysWhatIsNeededAndWhatThereIs) {
    // The call takes rows before columns, but the text names columns first: (20, 60) reads as 60
    // by 20.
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

    // The width holds even where one word is wider than the row: Vantaris has 8 letters, the row
    // 5.
    for (const std::string& line : smallTerminalNotice(24, 5)) EXPECT_LE(line.size(), 5u) << line;
    // Height is a limit too: at 16 columns the text needs more than two lines, but two rows get
    // only two.
    EXPECT_EQ(smallTerminalNotice(2, 16).size(), 2u);
    EXPECT_TRUE(smallTerminalNotice(0, 80).empty());
}

TEST(TerminalScreen, ARowIsShownWithEveryCellAndUnprintableCharactersAsBlanks) {
    Screen screen;
    screen.writeText("A\tB\x7f");
    // Tab and 0x7f count as blanks: 4 characters and 76 blanks fill the 80 columns.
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
    // Empty rows in between are kept so that row 24 stays at index 23; blanks at a row's end are
    // cut, those before X are not.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], "YOU ARE IN A DETENTION CELL");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "    X");
    EXPECT_EQ(rows[23], "YOUR ACTION?");

    screen.endLine();  // the prompt scrolls up; the empty row under it is not kept
    EXPECT_EQ(rowsLeftOnExit(screen).size(), 23u);
    EXPECT_EQ(rowsLeftOnExit(screen).back(), "YOUR ACTION?");
}

TEST(ScreenFrame, AWindowShowsAsManyRowsAsFitAndTheCursorWhereTheGameHasIt) {
    Screen screen;
    screen.printText("YOU ARE IN A DETENTION CELL");
    screen.moveCursor(25, 14);
    const Frame full = frameFor(screen, 30, 100);
    EXPECT_FALSE(full.notice);
    ASSERT_EQ(full.rows.size(), 25u);
    EXPECT_EQ(full.rows[0], shownRow(screen, 1));
    EXPECT_EQ(full.rows[24], std::string(80, ' '));
    EXPECT_EQ(full.cursorRow, 24);
    EXPECT_EQ(full.cursorColumn, 13);

    // 24 rows: the 25th, always blank, is left out and the cursor stays on the last row shown.
    const Frame short24 = frameFor(screen, 24, 80);
    EXPECT_EQ(short24.rows.size(), 24u);
    EXPECT_EQ(short24.cursorRow, 23);
    EXPECT_EQ(short24.cursorColumn, 13);
}

TEST(ScreenFrame, ATooSmallWindowShowsTheNoticeInstead) {
    Screen screen;
    // Too few rows or too few columns is each enough to bring the notice.
    for (const auto& [rows, columns] : {std::pair{23, 80}, std::pair{24, 79}, std::pair{10, 40}}) {
        const Frame frame = frameFor(screen, rows, columns);
        EXPECT_TRUE(frame.notice);
        EXPECT_EQ(frame.rows, smallTerminalNotice(rows, columns));
    }
}

}  // namespace
}  // namespace vantaris
