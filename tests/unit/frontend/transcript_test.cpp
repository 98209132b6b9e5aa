/*
 * Checks that a Transcript listening to a Screen passes on the right lines, and that a
 * ByteKeySource turns terminal bytes into the right keys. The transcript tests write and move on
 * the screen in Recorded, and the transcript's callback collects the lines to compare. The
 * decoding cases run bytes through decodedKeys and compare the keys as decimal text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/byte_keys.hpp"
#include "common/transcript.hpp"
#include "console/screen.hpp"
#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;

struct Recorded {
    Lines lines;
    Screen screen;
    // The callback keeps this and the screen gets the transcript's address, so a Recorded must
    // stay where it was made.
    Transcript transcript{[this](std::string_view line) { lines.emplace_back(line); }};
    Recorded() { screen.setListener(&transcript); }
};

TEST(Transcript, LineEndsAlwaysWriteTheLineEvenEmpty) {
    Recorded r;
    r.screen.printText("ONE  ");
    r.screen.endLine();
    r.screen.endLine();
    r.screen.printText(std::string(80, 'w'));  // a wrap is a line end too
    r.screen.endLine();
    EXPECT_EQ(r.lines, (Lines{"ONE", "", std::string(80, 'w'), ""}));
}

TEST(Transcript, OtherMovesWriteOnlyALineWithSomethingOnIt) {
    Recorded r;
    r.screen.moveCursor(5, 1);
    r.screen.printText("HELD");
    r.screen.moveCursor(24, 1);  // leaves the row: written
    r.screen.moveCursor(1, 1);   // nothing written on row 24: no line
    r.screen.printText("AGAIN");
    r.screen.clearScreen();
    EXPECT_EQ(r.lines, (Lines{"HELD", "AGAIN"}));
}

TEST(Transcript, ALineHoldsOnlyWhatWasWrittenWhileTheCursorWasOnTheRow) {
    Recorded r;
    r.screen.printText("OLD TEXT ON THE ROW");
    r.screen.moveCursor(2, 1);
    // Back on row 1 the line starts afresh: columns 1 to 4 become four blanks, not the older text.
    r.screen.moveCursor(1, 5);
    r.screen.printText("NEW");
    r.screen.endLine();
    EXPECT_EQ(r.lines, (Lines{"OLD TEXT ON THE ROW", "    NEW"}));
}

TEST(Transcript, ErasedCharactersBecomeBlanks) {
    Recorded r;
    r.screen.writeText("ABC");
    // Back onto C, a blank over it, and back again, so that D lands in C's column.
    r.screen.writeText(std::string{CURSOR_LEFT, ' ', CURSOR_LEFT});
    r.screen.writeText("D");
    r.screen.endLine();
    EXPECT_EQ(r.lines, Lines{"ABD"});
}

TEST(Transcript, FinishWritesARowInProgress) {
    Recorded r;
    r.screen.writeText("YOUR ACTION? ");
    r.transcript.finish();
    r.transcript.finish();
    EXPECT_EQ(r.lines, Lines{"YOUR ACTION?"});
}

Lines decodedKeys(const std::string& bytes) {
    std::size_t next = 0;
    // The cast keeps byte 0xff as 255; as a signed char it would be -1, which here means the end
    // of input.
    ByteKeySource source([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; });
    Lines keys;
    while (auto key = source.nextKey()) keys.push_back(std::to_string(*key));
    return keys;
}

struct DecodeCase {
    std::string bytes;
    Lines keys;
};

class ByteDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ByteDecoding, TurnsBytesIntoKeys) { EXPECT_EQ(decodedKeys(GetParam().bytes), GetParam().keys); }

const std::string kEnter = std::to_string(keys::kEnter);
const std::string kBack = std::to_string(keys::kBackspace);
const std::string kEsc = std::to_string(keys::kEscape);
const std::string kLeft = std::to_string(keys::kLeftArrow);
const std::string kOther = std::to_string(keys::kOther);

// Esc before X or another Esc is a key itself, and the next byte counts too. A sequence cut off by
// the end of input gives no key; one broken by CR gives kOther, then Enter. The length 5 keeps the
// zero byte, which would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    PlainInput, ByteDecoding,
    ::testing::Values(DecodeCase{"Ab ~", {"65", "98", "32", "126"}},
                      DecodeCase{"\r\n\n\r\r", {kEnter, kEnter, kEnter, kEnter}},  // CR LF counts once
                      DecodeCase{"\b\x7f", {kBack, kBack}}, DecodeCase{"\x1b", {kEsc}},
                      DecodeCase{"\x1bX", {kEsc, "88"}}, DecodeCase{"\x1b\x1b", {kEsc, kEsc}},
                      DecodeCase{"\x1b[D\x1bOD", {kLeft, kLeft}}, DecodeCase{"\x1b[A\x1b[C", {kOther, kOther}},
                      DecodeCase{"\x1b[", {}}, DecodeCase{std::string("\t\x01\x00\x80\xff", 5), {}},
                      DecodeCase{"\x1b[\r\n", {kOther, kEnter}}));

}  // namespace
}  // namespace vantaris
