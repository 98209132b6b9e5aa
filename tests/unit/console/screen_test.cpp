/*
 * Checks the text screen, whose rows run from 1 to 25 and columns from 1 to 80. Each test places
 * the cursor, writes, and reads back cells, whole rows and the cursor position. The cases turn on
 * the edges: text that just fits or does not, stepping back across a row, and scrolling, which
 * moves rows 1 to 24 and leaves row 25 alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/screen.hpp"

namespace vantaris {
namespace {

// A blank row comes back empty: find_last_not_of returns npos, adding 1 wraps it to 0, and the
// erase removes everything.
std::string trimmed(const Screen& screen, int row) {
    std::string text = screen.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

struct FitCase {
    int startColumn;
    int length;
    int endRow;  // where the cursor stands afterwards, starting from row 1
    int endColumn;
    int firstRowWritten;
};

class FitRule : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRule, PlacesTextAndCursor) {
    const FitCase c = GetParam();
    Screen screen;
    screen.moveCursor(1, c.startColumn);
    screen.printText(std::string(static_cast<std::size_t>(c.length), 'x'));
    EXPECT_EQ(screen.cursorRow(), c.endRow);
    EXPECT_EQ(screen.cursorColumn(), c.endColumn);
    // Text that was moved down must begin in column 1, and row 1 must then be untouched.
    EXPECT_EQ(screen.cell(c.firstRowWritten, c.firstRowWritten == 1 ? c.startColumn : 1), 'x');
    if (c.firstRowWritten > 1) {
        EXPECT_EQ(trimmed(screen, 1), "");
    }
}

// A text fits when its last character lands in column 80 or before: from 51, 30 characters end at
// 80 and stay, while from 60 they would end at 89 and move. The 162 characters move down even from
// column 1 and take 80 on row 2, 80 on row 3 and 2 on row 4, which leaves the cursor in column 3.
INSTANTIATE_TEST_SUITE_P(Console, FitRule,
                         ::testing::Values(FitCase{60, 30, 2, 31, 2},   // does not fit: new row first
                                           FitCase{1, 79, 1, 80, 1},    // fills to 79, cursor at 80
                                           FitCase{1, 80, 2, 1, 1},     // fills the row and wraps
                                           FitCase{51, 30, 2, 1, 1},    // ends exactly at column 80
                                           FitCase{1, 162, 4, 3, 2}));  // too long even at column 1

TEST(Screen, SeventyNineCharactersThenEndLineLeavesNoBlankRow) {
    Screen screen;
    screen.printText(std::string(79, 'a'));
    screen.endLine();
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// The 80th character has already wrapped the cursor to row 2, so ending the line moves it on to
// row 3. With 79 characters the cursor is still on row 1, in column 80, and no row is left blank.
TEST(Screen, EightyCharactersThenEndLineLeavesOneBlankRow) {
    Screen screen;
    screen.printText(std::string(80, 'a'));
    screen.endLine();
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(trimmed(screen, 2), "");
}

TEST(Screen, LongTextFillsTwoRowsAndWritesTheRestOnAThird) {
    Screen screen;
    screen.moveCursor(1, 5);
    screen.printText(std::string(160, 'a') + "bc");
    EXPECT_EQ(trimmed(screen, 1), "");
    EXPECT_EQ(trimmed(screen, 2), std::string(80, 'a'));
    EXPECT_EQ(trimmed(screen, 3), std::string(80, 'a'));
    EXPECT_EQ(trimmed(screen, 4), "bc");
}

// At column 80 there is no room to spare, yet empty text must neither wrap nor start a new row.
TEST(Screen, EmptyTextNeverMovesTheCursor) {
    Screen screen;
    screen.moveCursor(3, 80);
    screen.printText("");
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 80);
}

TEST(Screen, CursorLeftOverwritesWithoutErasing) {
    Screen screen;
    // This leaves the cursor in column 6. Two steps back bring it to column 4, where the full stop
    // replaces the comma; the blank in column 5 was never erased, only stepped over.
    screen.printText("ABC, ");
    screen.printText(std::string{CURSOR_LEFT, CURSOR_LEFT});
    screen.printText(".");
    EXPECT_EQ(trimmed(screen, 1), "ABC.");
    EXPECT_EQ(screen.cursorColumn(), 5);
}

TEST(Screen, CursorLeftCrossesToTheRowAboveAndStopsAtTheCorner) {
    Screen screen;
    screen.moveCursor(2, 1);
    screen.writeChar(CURSOR_LEFT);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 80);
    screen.moveCursor(1, 1);
    screen.writeChar(CURSOR_LEFT);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(Screen, SteppingBackAtColumnEightyStaysOnTheRow) {
    // A list whose last separator ends in column 79 closes on its own row.
    Screen screen;
    screen.printText(std::string(77, 'x') + ", ");
    // The rest depends on this: one more character would have wrapped the cursor to row 2, and the
    // two steps back would then end in column 79 instead of 78.
    ASSERT_EQ(screen.cursorColumn(), 80);
    screen.printText(std::string{CURSOR_LEFT, CURSOR_LEFT});
    screen.printText(".");
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(trimmed(screen, 1), std::string(77, 'x') + ".");
}

TEST(Screen, EndLineOnRow24ScrollsRowsOneTo24Only) {
    Screen screen;
    // Each row gets its own number, so a shift by one row shows in the text.
    for (int row = 1; row <= 24; ++row) {
        screen.moveCursor(row, 1);
        screen.printText("row " + std::to_string(row));
    }
    screen.moveCursor(25, 1);
    screen.writeText("bottom");
    screen.moveCursor(24, 7);
    // Row 2 moves to row 1 and row 24 to row 23, a blank row comes in at 24, and the cursor goes
    // to column 1 without leaving row 24.
    screen.endLine();
    EXPECT_EQ(trimmed(screen, 1), "row 2");
    EXPECT_EQ(trimmed(screen, 23), "row 24");
    EXPECT_EQ(trimmed(screen, 24), "");
    EXPECT_EQ(trimmed(screen, 25), "bottom");
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(Screen, EndLineOnRow25ScrollsAndComesBackTo24) {
    Screen screen;
    screen.moveCursor(24, 1);
    screen.printText("last");
    screen.moveCursor(25, 1);
    // There is no row below 25, so the upper rows scroll here too, and the cursor comes back to
    // row 24 instead of staying at the bottom.
    screen.endLine();
    EXPECT_EQ(trimmed(screen, 23), "last");
    EXPECT_EQ(screen.cursorRow(), 24);
}

// Filling the row would carry the cursor to row 25; the screen scrolls instead, just as for a line
// end.
TEST(Screen, WrapOnRow24Scrolls) {
    Screen screen;
    screen.moveCursor(24, 1);
    screen.printText(std::string(80, 'w'));
    EXPECT_EQ(trimmed(screen, 23), std::string(80, 'w'));
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// Ending a line moves the cursor but blanks nothing, so a caller that wants a clean row has to
// write the blanks itself.
TEST(Screen, EndLineKeepsOlderTextOnTheRow) {
    Screen screen;
    screen.printText("LONGER OLD TEXT");
    screen.moveCursor(1, 1);
    screen.printText("NEW");
    screen.endLine();
    EXPECT_EQ(trimmed(screen, 1), "NEWGER OLD TEXT");
}

// Row 25 is cleared as well, although scrolling never touches it.
TEST(Screen, ClearBlanksEverythingAndHomesTheCursor) {
    Screen screen;
    screen.moveCursor(25, 3);
    screen.writeText("x");
    screen.moveCursor(10, 10);
    screen.printText("y");
    screen.clearScreen();
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmed(screen, row), "");
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace vantaris
