/*
 * Feeds the console's line editor with keys queued beforehand and checks both the text it returns
 * and what it leaves on the screen. inputValue puts "? " after its prompt and cuts the answer down
 * to a value; inputLine writes the prompt as given and returns the typed line whole. The keys have
 * to be queued before the call, Enter included, since a call that runs out of keys throws
 * ProgramEnd. The last tests add a watcher that reads the line back after each key.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/program_end.hpp"
#include "support/test_game.hpp"

namespace vantaris {
namespace {

using testing::ScriptedKeys;

std::string trimmedRow(const Console& console, int row) {
    std::string text = console.screen().rowText(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

struct ValueCase {
    const char* typed;
    const char* value;
};

class InputValue : public ::testing::TestWithParam<ValueCase> {};

// Leading blanks go and the first comma ends the value; trailing blanks, case and quotes stay.
// "GET BOX ,LATER,NOW" therefore gives "GET BOX " with its blank.
TEST_P(InputValue, TakesTheValueRule) {
    ScriptedKeys keys;
    keys.typeLine(GetParam().typed);
    Console console(keys);
    EXPECT_EQ(console.inputValue("YOUR ACTION"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Console, InputValue,
                         ::testing::Values(ValueCase{"GET BOX", "GET BOX"}, ValueCase{"   GET BOX", "GET BOX"},
                                           ValueCase{"GET BOX ", "GET BOX "}, ValueCase{"GET,BOX", "GET"},
                                           ValueCase{"GET BOX ,LATER,NOW", "GET BOX "}, ValueCase{",GET", ""},
                                           ValueCase{"    ", ""}, ValueCase{"", ""}, ValueCase{"get box", "get box"},
                                           ValueCase{"\"QUOTED\"", "\"QUOTED\""}));

TEST(LineEditor, PromptIsFollowedByQuestionMarkAndTypingStartsInColumn14) {
    ScriptedKeys keys;
    keys.typeLine("E");
    Console console(keys);
    console.moveCursor(24, 1);
    console.inputValue("YOUR ACTION");
    // Enter ended the line on row 24, so the prompt scrolled to row 23.
    EXPECT_EQ(trimmedRow(console, 23), "YOUR ACTION? E");
    // The prompt's 11 characters and "? " fill columns 1 to 13.
    EXPECT_EQ(console.screen().cell(23, 14), 'E');
    EXPECT_EQ(console.screen().cursorRow(), 24);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST(LineEditor, EmptyPromptShowsOnlyTheMark) {
    ScriptedKeys keys;
    keys.typeLine("X");
    Console console(keys);
    console.inputValue("");
    EXPECT_EQ(trimmedRow(console, 1), "? X");
}

TEST(LineEditor, InputLineKeepsBlanksAndCommas) {
    ScriptedKeys keys;
    keys.typeLine("  ALPHA, BETA ");
    Console console(keys);
    EXPECT_EQ(console.inputLine("COMPUTER COMMAND: "), "  ALPHA, BETA ");
    // Three blanks follow the colon, one from the prompt and two typed; the typed blank at the end
    // is cut by trimmedRow alone.
    EXPECT_EQ(trimmedRow(console, 1), "COMPUTER COMMAND:   ALPHA, BETA");
}

TEST(LineEditor, PromptIsWrittenWithoutTheFitRule) {
    ScriptedKeys keys;
    keys.typeLine("");
    Console console(keys);
    console.moveCursor(1, 75);
    console.inputValue("QUESTION");
    // Columns 75 to 80 take six characters, and the rest of the prompt runs on into row 2 although
    // the word is split.
    EXPECT_EQ(trimmedRow(console, 1).substr(74), "QUESTI");
    EXPECT_EQ(trimmedRow(console, 2), "ON?");
}

TEST(LineEditor, BackspaceAndLeftArrowEraseTheLastCharacter) {
    ScriptedKeys keys;
    keys.type("GEX");
    keys.press(keys::kBackspace);
    keys.type("TT");
    keys.press(keys::kLeftArrow);
    keys.type(" BOX");
    keys.press(keys::kEnter);
    Console console(keys);
    EXPECT_EQ(console.inputValue(""), "GET BOX");
    EXPECT_EQ(trimmedRow(console, 1), "? GET BOX");
}

TEST(LineEditor, BackspaceOnAnEmptyLineDoesNothing) {
    ScriptedKeys keys;
    // With nothing typed there is nothing to erase, and the prompt's own blank must stay.
    keys.press(keys::kBackspace);
    keys.typeLine("N");
    Console console(keys);
    EXPECT_EQ(console.inputValue("Q"), "N");
    EXPECT_EQ(trimmedRow(console, 1), "Q? N");
}

TEST(LineEditor, EscapeErasesTheWholeLine) {
    ScriptedKeys keys;
    keys.type("WRONG WORDS");
    keys.press(keys::kEscape);
    Console console(keys);
    console.moveCursor(24, 1);
    // No Enter follows the Escape, so the keys run out and the call throws. That leaves the erased
    // row unscrolled for the checks below.
    EXPECT_THROW(console.inputValue("YOUR ACTION"), ProgramEnd);
    EXPECT_EQ(trimmedRow(console, 24), "YOUR ACTION?");
    EXPECT_EQ(console.screen().cursorColumn(), 14);
}

TEST(LineEditor, OtherKeysAreIgnored) {
    ScriptedKeys keys;
    for (int key : {9, 0, 1, 31, 127, 128, 200, 255, keys::kOther}) keys.press(key);
    keys.typeLine("I");
    Console console(keys);
    EXPECT_EQ(console.inputValue(""), "I");
}

TEST(LineEditor, HoldsAtMost255CharactersAndEchoesNoMore) {
    ScriptedKeys keys;
    keys.type(std::string(254, 'a') + "bc");  // the 256th character, c, is dropped
    keys.press(keys::kBackspace);             // removes the 255th, b
    keys.typeLine("d");
    Console console(keys);
    const std::string line = console.inputLine("");
    // Had c been stored, Backspace would have taken it and the line would end in "bd".
    EXPECT_EQ(line, std::string(254, 'a') + "d");
    // 255 echoed characters wrap over rows 1 to 4: 80 + 80 + 80 + 15.
    EXPECT_EQ(trimmedRow(console, 4), std::string(14, 'a') + "d");
}

TEST(LineEditor, LongEchoWrapsAndBackspaceCrossesBackOverTheWrap) {
    ScriptedKeys keys;
    keys.type(std::string(80, 'x'));  // fills row 1, cursor to row 2
    // The cursor has to go back from row 2, column 1 to row 1, column 80, where y then lands.
    keys.press(keys::kBackspace);
    keys.typeLine("y");
    Console console(keys);
    EXPECT_EQ(console.inputLine(""), std::string(79, 'x') + "y");
    EXPECT_EQ(trimmedRow(console, 1), std::string(79, 'x') + "y");
}

TEST(LineEditor, EndOfInputEndsTheProgram) {
    ScriptedKeys keys;
    keys.type("HALF A LINE");
    Console console(keys);
    try {
        console.inputValue("YOUR ACTION");
        FAIL() << "input ended but the editor returned";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.how, Ending::InputClosed);
    }
}

// What a watcher hears of the editor: each prompt, and each key with
// whether it changed the line and the line after it.
class HeardLines : public LineWatcher {
public:
    explicit HeardLines(const Console& console) : console_(console) {}
    void lineAsked(std::string_view prompt) override { prompts.emplace_back(prompt); }
    // The line is read back during the call, so the editor must have applied the key by then. One
    // entry goes into each of the three lists, which keeps index i on the same key in all of them.
    void keyTaken(int key, bool changed) override {
        keys.push_back(key);
        changes.push_back(changed);
        lines.push_back(console_.typedLine());
    }

    std::vector<std::string> prompts;
    std::vector<int> keys;
    std::vector<bool> changes;
    std::vector<std::string> lines;

private:
    const Console& console_;
};

TEST(LineEditor, TellsItsWatcherEachPromptAndWhatEachKeyDidToTheLine) {
    ScriptedKeys keys;
    keys.type("AB");
    for (int key : {keys::kBackspace, keys::kLeftArrow, keys::kLeftArrow, keys::kEscape, 9}) keys.press(key);
    keys.type("X");
    keys.press(keys::kEscape);
    keys.typeLine("GO");
    keys.typeLine("N");
    Console console(keys);
    HeardLines heard(console);
    console.setLineWatcher(&heard);
    EXPECT_EQ(console.inputValue("YOUR ACTION"), "GO");
    EXPECT_EQ(console.typedLine(), "GO");
    console.inputLine("CODE: ");
    EXPECT_EQ(heard.prompts, (std::vector<std::string>{"YOUR ACTION? ", "CODE: "}));
    // Left Arrow and Escape on an empty line, and the ignored key 9, count as no change. Enter
    // counts as a change although the text stays, so GO appears twice, and the N after it shows
    // that the next prompt starts from an empty line.
    const std::vector<std::pair<bool, std::string>> expected = {
        {true, "A"}, {true, "AB"}, {true, "A"}, {true, ""},   {false, ""},  {false, ""}, {false, ""},
        {true, "X"}, {true, ""},   {true, "G"}, {true, "GO"}, {true, "GO"}, {true, "N"}, {true, "N"}};
    // Stops the test on a mismatch, because the loop indexes what was heard by the expected size.
    ASSERT_EQ(heard.changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard.changes[i], expected[i].first) << "key " << i;
        EXPECT_EQ(heard.lines[i], expected[i].second) << "key " << i;
    }
}

TEST(LineEditor, TellsItsWatcherThatACharacterPastTheLimitChangesNothing) {
    ScriptedKeys keys;
    keys.type(std::string(kLineLimit, 'a') + "b");
    keys.press(keys::kEnter);
    Console console(keys);
    HeardLines heard(console);
    console.setLineWatcher(&heard);
    console.inputLine("");
    // The kLineLimit characters that fit, the dropped b and Enter.
    ASSERT_EQ(heard.changes.size(), kLineLimit + 2);
    EXPECT_TRUE(heard.changes[kLineLimit - 1]);
    EXPECT_FALSE(heard.changes[kLineLimit]);
    EXPECT_EQ(heard.lines[kLineLimit], std::string(kLineLimit, 'a'));
    EXPECT_TRUE(heard.changes.back());
}

}  // namespace
}  // namespace vantaris
