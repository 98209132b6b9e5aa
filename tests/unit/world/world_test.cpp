/*
 * Pins the data that a new game starts from: rooms, exits, objects, verb words and the rows that
 * are looked up by number. One group of tests builds a game, which reads the data stream to its
 * end, and inspects the state; the others work on a stream of their own. A lookup scans from the
 * start of the stream and moves its position, so earlier reads on the same stream must not change
 * its answer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/test_game.hpp"
#include "world/sections.hpp"

namespace vantaris {
namespace {

using testing::TestGame;

// In the order north, south, east, west, with 0 for no exit: {0, 0, 2, 0} is a room whose single
// way out leads east to room 2.
std::vector<int> exitsOf(const GameState& state, int room) {
    return {exitOf(state, room, EXIT_NORTH), exitOf(state, room, EXIT_SOUTH), exitOf(state, room, EXIT_EAST),
            exitOf(state, room, EXIT_WEST)};
}

TEST(World, StartValuesOfANewGame) {
    TestGame t;
    const GameState& s = t.state();
    EXPECT_EQ(s.currentRoom, 1);
    EXPECT_EQ(s.elevatorStop, 9);
    EXPECT_EQ(s.carriedCount, 0);
    EXPECT_EQ(s.cartridgeInSlot, 0);
    EXPECT_EQ(s.chipsFitted, 0);
    EXPECT_EQ(s.powerCellFitted, 0);
    EXPECT_EQ(s.voicePrefix, "A VOICE SAYS:");
    // A position equal to the item count means that loading took every item and left none over.
    EXPECT_EQ(t.game().stream.position(), kStreamItemCount);
}

TEST(World, LoadingClearsTheTitleBeforeTheFirstPrompt) {
    TestGame t;
    for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(t.row(row), "") << "row " << row;
    // The transcript keeps what was written even after the screen rows are blank, so both can be
    // checked at once.
    EXPECT_EQ(t.transcript(), (std::vector<std::string>{"VANTARIS", "INITIALIZING...PLEASE WAIT"}));
}

TEST(World, TheVerbWordsInOrder) {
    TestGame t;
    const std::vector<std::string> expected{"GO", "GET", "DROP", "READ", "EXAM", "OPEN", "PUSH", "TURN", "PUT"};
    // Verbs count from 1 and the vector from 0: verb 4 is expected[3], READ.
    for (int verb = 1; verb <= kVerbCount; ++verb) EXPECT_EQ(t.state().verbWords[verb], expected[verb - 1]);
}

TEST(World, ExitStringsOfRoomsThatMatter) {
    TestGame t;
    const GameState& s = t.state();
    EXPECT_EQ(exitsOf(s, 1), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(exitsOf(s, 3), (std::vector<int>{2, 0, 5, 4}));
    EXPECT_EQ(exitsOf(s, 9), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(exitsOf(s, 40), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(exitsOf(s, 48), (std::vector<int>{49, 0, 0, 47}));
    EXPECT_EQ(exitsOf(s, 51), (std::vector<int>{0, 0, 50, 8}));
    EXPECT_EQ(exitsOf(s, 60), (std::vector<int>{24, 61, 27, 28}));
    EXPECT_EQ(exitsOf(s, 66), (std::vector<int>{34, 0, 0, 0}));
    for (int room = 1; room <= kRoomCount; ++room) {
        EXPECT_EQ(s.rooms[room].roomExits.size(), 4u);
        const auto exits = exitsOf(s, room);
        const bool hasExit = exits != std::vector<int>{0, 0, 0, 0};
        // Rooms 9 and 40 are the two without exits, though their exit strings still have four
        // characters.
        EXPECT_EQ(hasExit, room != 9 && room != 40) << "room " << room;
        for (int destination : exits) EXPECT_LE(destination, kRoomCount);
    }
}

TEST(World, RoomDescriptions) {
    TestGame t;
    const GameState& s = t.state();
    EXPECT_EQ(s.rooms[1].roomDescription, "IN A DETENTION CELL");
    EXPECT_EQ(s.rooms[18].roomDescription, "IN A SORAGE ROOM");
    EXPECT_EQ(s.rooms[36].roomDescription, "A THE BOTTOM OF A STAIRCASE");
    EXPECT_EQ(s.rooms[49].roomDescription, "IN THE POD'S COMPONENT ROOM");
    // The stream has no description for rooms above 50, only exits, so their "-" is not read from
    // an item of their own.
    for (int room = 50; room <= kRoomCount; ++room) EXPECT_EQ(s.rooms[room].roomDescription, "-");
}

TEST(World, ObjectsAndTheirKeys) {
    TestGame t;
    const GameState& s = t.state();
    EXPECT_EQ(s.objects[1].objectDescription, "*");
    EXPECT_EQ(s.objects[1].objectKey, "DOOR");
    EXPECT_EQ(s.objects[1].objectLocation, 1);
    EXPECT_EQ(s.objects[17].objectKey, "DOOR");
    EXPECT_EQ(s.objects[48].objectKey, "1");
    EXPECT_EQ(s.objects[67].objectDescription, "A SWREWDRIVER");
    EXPECT_EQ(s.objects[116].objectKey, "DOOR");
    EXPECT_EQ(s.objects[128].objectLocation, 17);

    std::vector<int> doors;
    for (int object = 1; object <= kObjectCount; ++object) {
        EXPECT_NE(s.objects[object].objectKey, "+");
        EXPECT_GE(s.objects[object].objectKey.size(), 1u);
        EXPECT_LE(s.objects[object].objectKey.size(), 4u);
        if (s.objects[object].objectKey == "DOOR") doors.push_back(object);
    }
    // Thirty-four objects share this key, so the key alone does not tell which door is meant.
    EXPECT_EQ(doors, (std::vector<int>{1,  11, 12, 16, 17, 25, 26, 30, 31,  34,  52,  54,  55,  56,  57,  62,  63,
                                       72, 73, 78, 79, 85, 86, 93, 94, 100, 102, 103, 106, 110, 111, 114, 116, 117}));
}

TEST(World, FortyThreeObjectsStartOutOfPlayAndNoneCarried) {
    TestGame t;
    std::vector<int> outOfPlay;
    for (int object = 1; object <= kObjectCount; ++object) {
        const int location = locationOf(t.state(), object);
        EXPECT_GE(location, 0);
        if (location == NOT_IN_PLAY) outOfPlay.push_back(object);
    }
    // An object can be a door and out of play at once: 12 and 17 are in both lists.
    EXPECT_EQ(outOfPlay, (std::vector<int>{3,  6,   9,   12,  14,  15,  17,  23,  26,  31,  39,  40,  41, 42, 50,
                                           51, 52,  55,  56,  59,  61,  63,  66,  73,  79,  84,  86,  90, 94, 97,
                                           98, 103, 108, 109, 111, 113, 117, 122, 123, 124, 125, 126, 127}));
}

TEST(Sections, PassageRowsAndTheirDestinations) {
    DataStream stream;
    EXPECT_EQ(findPassage(stream, 6), 3);
    EXPECT_EQ(findPassage(stream, 25), 8);
    EXPECT_EQ(findPassage(stream, 40), 54);
    EXPECT_EQ(findPassage(stream, 117), 48);
    // A number without a row gives nullopt, even 1, although object 1 is a door.
    EXPECT_EQ(findPassage(stream, 27), std::nullopt);
    EXPECT_EQ(findPassage(stream, 1), std::nullopt);
}

TEST(Sections, PortableListHoldsExactlyThirtyOneObjects) {
    DataStream stream;
    std::set<int> portable;
    // The lookups share one stream, which works because each scans from the start again; otherwise
    // a number that stands before the current position would be missed.
    for (int object = 1; object <= kObjectCount; ++object) {
        if (isPortable(stream, object)) portable.insert(object);
    }
    EXPECT_EQ(portable, (std::set<int>{3,  15, 22, 32, 33, 36, 39, 40, 41, 46, 47, 48, 50,  59,  61, 65,
                                       66, 67, 69, 71, 82, 84, 89, 90, 91, 92, 98, 99, 120, 121, 127}));
}

TEST(Sections, TextRows) {
    DataStream stream;
    EXPECT_EQ(findSectionText(stream, TextSection::Reading, 98), "ALPHA CODE : MERIDIAN FOX");
    EXPECT_EQ(findSectionText(stream, TextSection::Reading, 15)->size(), 116u);
    const auto list = findSectionText(stream, TextSection::Reading, 39);
    // Checked first, because the lines below dereference the optional.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 162u);
    EXPECT_EQ(list->substr(80, 6), "ALPHA:");
    EXPECT_EQ(findSectionText(stream, TextSection::Examination, 36), "IT'S OCTAGONAL");
    EXPECT_EQ(findSectionText(stream, TextSection::Examination, 28), "*");
    EXPECT_EQ(findSectionText(stream, TextSection::Opening, 1), "IT WON'T BUDGE");
    EXPECT_EQ(findSectionText(stream, TextSection::Opening, 116), "IT'S SEALED SHUT");
    EXPECT_EQ(findSectionText(stream, TextSection::Opening, 2), std::nullopt);
}

TEST(Sections, EachScanRewindsWhateverWasReadBefore) {
    DataStream stream;
    stream.skipItems(130);  // as if an earlier reader stopped in the examination rows
    EXPECT_EQ(findPassage(stream, 7), 3);
    EXPECT_EQ(findSectionText(stream, TextSection::Examination, 5), "IT LOOKS LOOSE");
    // Row 6 is the first in the stream, and the examination scan has gone far past it, so it is
    // found only after a rewind.
    EXPECT_EQ(findPassage(stream, 6), 3);
}

TEST(DataStream, EveryNumberItemConvertsAndTheLargestIs127) {
    // Walks the whole stream by its layout, reading each item as what it is.
    DataStream stream;
    int largest = 0;
    auto numbers = [&](int count) {
        for (int i = 0; i < count; ++i) largest = std::max(largest, stream.readNumber());
    };
    numbers(2 * kPassageRows);
    numbers(kPortableRows);
    for (int row = 0; row < kReadingRows + kExaminationRows + kOpeningRows; ++row) {
        numbers(1);
        stream.readText();
    }
    // Stops the test when the walk is off by an item, since the reads after it would take texts
    // for numbers.
    ASSERT_EQ(stream.position(), kRoomsStart);
    // The first 50 rooms have five items each, a text and four exits; the rest have the four exits
    // alone.
    for (int room = 1; room <= 50; ++room) {
        stream.readText();
        numbers(4);
    }
    numbers(4 * (kRoomCount - 50));
    ASSERT_EQ(stream.position(), kObjectsStart);
    for (int object = 1; object <= kObjectCount; ++object) {
        stream.readText();
        numbers(1);
        stream.readText();
    }
    ASSERT_EQ(stream.position(), kVerbsStart);
    EXPECT_EQ(largest, 127);
    stream.restore();
    // After the rewind the first item is the 6 of the passage row from 6 to 3, and reading one
    // item puts the position at 1.
    EXPECT_EQ(stream.readNumber(), 6);
    EXPECT_EQ(stream.position(), 1);
}

TEST(DataStream, ReadingPastTheEndIsAProgrammingError) {
    DataStream stream;
    // Standing just behind the last item is allowed; the read from there is what throws.
    stream.skipItems(kStreamItemCount);
    EXPECT_THROW(stream.readText(), std::logic_error);
}

}  // namespace
}  // namespace vantaris
