#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/row_checked_transcript.hpp"
#include "support/sound_state.hpp"
#include "support/test_game.hpp"
#include "world/elevator.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::TestGame;

// Words a player might type, and the answers the game's questions take.
// QUIT is left out so that sessions last; the deaths can still end them.
const std::vector<std::string> kWords = [] {
    std::vector<std::string> words{
        "GO",    "GET",  "DROP",  "READ",  "EXAM",         "LOOK",        "OPEN", "PUSH", "TURN", "PUT",  "N",
        "S",     "E",    "W",     "I",     "INVE",         "SAVE",        "LOAD", "NO",   "Y",    "SLOT", "CONT",
        "ALPHA", "BETA", "GAMMA", "DELTA", "MERIDIAN FOX", "TAU OMICRON", "get",  ",",    "  ",   "XYZZY"};
    for (const ElevatorStop& stop : kElevatorStops) words.emplace_back(stop.answer);  // the elevator's question
    TestGame keys;  // every object's key is a noun worth typing
    for (int object = 1; object <= kObjectCount; ++object) {
        words.emplace_back(keys.state().objects[object].objectKey);
    }
    return words;
}();

// Types one line: mostly one or two words, sometimes with editing keys or
// bytes no key stands for mixed in.
void typeRandomLine(testing::ScriptedKeys& keys, std::mt19937& random) {
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    std::string line = kWords[pick(kWords.size())];
    if (pick(3) != 0) line += " " + kWords[pick(kWords.size())];
    if (pick(40) == 0) line = std::string(pick(300), static_cast<char>('A' + pick(26)));
    for (char ch : line) {
        if (pick(25) == 0) {
            static constexpr int kOdd[] = {
                keys::kBackspace, keys::kLeftArrow, keys::kEscape, keys::kOther, 0, 9, 127, 200};
            keys.press(kOdd[pick(std::size(kOdd))]);
        }
        keys.press(static_cast<unsigned char>(ch));
    }
    keys.press(keys::kEnter);
}

void expectSoundState(TestGame& t, unsigned seed) {
    EXPECT_EQ(testing::stateFaults(t.state()), "") << "seed " << seed;
    EXPECT_LE(t.screen().cursorRow(), kLastScrollRow) << "seed " << seed;
    EXPECT_EQ(t.row(kScreenRows), "") << "row 25 is never written; seed " << seed;
    for (const std::string& fault : t.transcriptFaults()) ADD_FAILURE() << fault << "; seed " << seed;
}

// The soundness check itself: a fresh game passes, and each value out of
// range is named.
TEST(RandomPlay, SoundnessCheckNamesEachValueOutOfRange) {
    EXPECT_EQ(testing::stateFaults(TestGame().state()), "");
    struct Broken {
        void (*breakIt)(GameState&);
        const char* fault;
    };
    const Broken cases[] = {
        {[](GameState& s) { s.currentRoom = kRoomCount + 1; }, "the room is 67\n"},
        {[](GameState& s) { locationOf(s, kHammer) = -2; }, "the location of object 69 is -2\n"},
        {[](GameState& s) { s.elevatorStop = kOffice; }, "the elevator's stop is 35\n"},
        {[](GameState& s) { s.cartridgeInSlot = 5; }, "the cartridge in the slot is 5\n"},
        {[](GameState& s) { s.chipsFitted = 2; }, "the chips flag is 2\n"},
        {[](GameState& s) { s.powerCellFitted = -1; }, "the power cell flag is -1\n"},
    };
    for (const Broken& c : cases) {
        TestGame t;
        c.breakIt(t.state());
        EXPECT_EQ(testing::stateFaults(t.state()), c.fault);
    }
}

// The transcript's check against the screen: a line that shows what its
// row shows passes; a character the row does not hold there is named.
TEST(RandomPlay, TranscriptCheckNamesALineThatDiffersFromItsRow) {
    Screen screen;
    std::vector<std::string> faults;
    testing::RowCheckedTranscript transcript(
        screen, [](std::string_view) {}, [&](std::string_view line, std::string_view) { faults.emplace_back(line); });
    screen.setListener(&transcript);
    screen.writeText("ON THE SCREEN");
    screen.endLine();
    EXPECT_TRUE(faults.empty());
    transcript.written(4, 'X');  // told of a character the screen never got
    transcript.lineEnded();
    EXPECT_EQ(faults, std::vector<std::string>{"   X"});
}

// Long random sessions, from the start and from random places with random
// things at hand: whatever is typed, the game answers, keeps its state in
// range, and ends only by its own endings or when the keys run out.
TEST(RandomPlay, AnyTypingKeepsTheGameSound) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        TestGame t;
        if (seed % 2 == 0) {
            t.at(std::uniform_int_distribution<int>(1, kRoomCount)(random));
            for (int object = 1; object <= kObjectCount; ++object) {
                if (random() % 8 == 0) t.with(object, random() % 2 == 0 ? CARRIED : t.state().currentRoom);
            }
        }
        for (int line = 0; line < 150; ++line) typeRandomLine(t.keys(), random);
        t.keys().type("HALF");  // the last line never ends: input runs out at a prompt
        t.turns({});
        ASSERT_TRUE(t.ended()) << "seed " << seed;
        expectSoundState(t, seed);
    }
}

}  // namespace
}  // namespace vantaris
