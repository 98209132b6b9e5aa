#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace vantaris {
namespace {

using testing::TestGame;

// Words a player might type, and the answers the game's questions take.
// QUIT is left out so that sessions last; the deaths can still end them.
const std::vector<std::string> kWords = [] {
    std::vector<std::string> words{
        "GO",          "GET",    "DROP",      "READ",       "EXAM",        "LOOK", "OPEN",  "PUSH",  "TURN",
        "PUT",         "N",      "S",         "E",          "W",           "I",    "INVE",  "SAVE",  "LOAD",
        "NO",          "Y",      "SLOT",      "CONT",       "ALPHA",       "BETA", "GAMMA", "DELTA", "MERIDIAN FOX",
        "TAU OMICRON", "REPAIR", "DETENTION", "LAUNCH BAY", "ENGINEERING", "get",  ",",     "  ",    "XYZZY"};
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
    const GameState& s = t.state();
    EXPECT_GE(s.currentRoom, 1) << "seed " << seed;
    EXPECT_LE(s.currentRoom, kRoomCount) << "seed " << seed;
    for (int object = 1; object <= kObjectCount; ++object) {
        EXPECT_GE(locationOf(s, object), CARRIED) << "seed " << seed << ", object " << object;
        EXPECT_LE(locationOf(s, object), kRoomCount) << "seed " << seed << ", object " << object;
    }
    EXPECT_TRUE(s.elevatorStop == 9 || s.elevatorStop == 8 || s.elevatorStop == 17 || s.elevatorStop == 24 ||
                s.elevatorStop == 34)
        << "seed " << seed;
    EXPECT_GE(s.cartridgeInSlot, 0);
    EXPECT_LE(s.cartridgeInSlot, 4);
    EXPECT_TRUE(s.chipsFitted == 0 || s.chipsFitted == 1);
    EXPECT_TRUE(s.powerCellFitted == 0 || s.powerCellFitted == 1);
    EXPECT_LE(t.screen().cursorRow(), kLastScrollRow) << "seed " << seed;
    EXPECT_EQ(t.row(kScreenRows), "") << "row 25 is never written; seed " << seed;
    for (const std::string& line : t.transcript()) EXPECT_LE(line.size(), 80u) << "seed " << seed;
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
