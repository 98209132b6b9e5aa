/*
 * Checks the text block that showLocation draws for a room: its name, the objects seen, the exits
 * and a line of dashes. A test moves a TestGame to a room, places or hands over objects, draws the
 * block and compares rows, cursor or what a listener was told. Several tests concern wrapping: an
 * item stays on its row only if it and the two columns of its separator end by column 79.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/location.hpp"
#include "support/test_game.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using testing::Lines;
using testing::TestGame;

using testing::kDashes;

// The block's rows as the screen shows them, trailing blanks removed.
Lines block(TestGame& t) {
    // The block starts on row 1 and leaves the cursor on the row below its dashes, so the cursor
    // marks where the rows end.
    showLocation(t.game());
    Lines rows;
    for (int row = 1; row < t.screen().cursorRow(); ++row) rows.push_back(t.row(row));
    return rows;
}

struct BlockCase {
    int room;
    Lines rows;
};

class LocationBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(LocationBlock, ShowsTheRoomAtTheStart) {
    TestGame t;
    t.at(GetParam().room);
    EXPECT_EQ(block(t), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Location, LocationBlock,
    ::testing::Values(
        BlockCase{1,
                  {"YOU ARE IN A DETENTION CELL", "YOU SEE:A CLOSED DOOR, A SMALL COT.", "YOU CAN GO EAST.", kDashes}},
        BlockCase{
            9,
            {"YOU ARE IN AN ELEVATOR", "YOU SEE:A HANDLE IN THE WALL, AN OPEN DOOR.", "YOU CAN GO NOWHERE.", kDashes}},
        BlockCase{60, {"YOU ARE IN A CORRIDOR", "YOU SEE:NOTHING.", "YOU CAN GO NORTH, SOUTH, EAST, WEST.", kDashes}},
        BlockCase{40,
                  {"YOU ARE IN THE BAY CONTROL ROOM", "YOU SEE:AN OPEN DOOR, A CONTROL PANEL.", "YOU CAN GO NOWHERE.",
                   kDashes}},
        BlockCase{56,
                  {"YOU ARE IN A CORRIDOR", "YOU SEE:A FORCE BARRIER, A SMALL SIGN, A SMALL SLOT.", "YOU CAN GO NORTH.",
                   kDashes}},
        BlockCase{7, {"YOU ARE IN A SMALL ROOM", "YOU SEE:A GARBAGE CAN.", "YOU CAN GO SOUTH.", kDashes}}));

// What a place listener heard: room, name, exits and command, once a block.
struct HeardPlace {
    int room;
    std::string name;
    // A bit for each listed direction: north 1, south 2, east 4, west 8. Room 60 lists all four
    // and gives 15; the elevator, without exits, gives 0.
    unsigned exits;
    std::string command;
    bool operator==(const HeardPlace&) const = default;
};
class PlaceRecorder : public PlaceListener {
public:
    void placeShown(int room, std::string_view name, unsigned exits, std::string_view command) override {
        heard.push_back({room, std::string(name), exits, std::string(command)});
    }
    std::vector<HeardPlace> heard;
};

// Each block tells its listener the room behind it and the exits it lists,
// named as on the screen; a room without listed exits tells none.
TEST(Location, TellsItsListenerTheRoomAndTheListedExits) {
    const std::vector<HeardPlace> expected{
        {1, "IN A DETENTION CELL", 4, "E"}, {9, "IN AN ELEVATOR", 0, "E"},  {60, "IN A CORRIDOR", 15, "E"},
        {56, "IN A CORRIDOR", 1, "E"},      {7, "IN A SMALL ROOM", 2, "E"},
    };
    TestGame t;
    PlaceRecorder recorder;
    t.game().places = &recorder;
    t.game().state.commandLine = "E";
    // The expected list also picks the rooms, so a missing, extra or misplaced report makes the
    // final comparison fail.
    for (const HeardPlace& place : expected) {
        t.at(place.room);
        showLocation(t.game());
    }
    EXPECT_EQ(recorder.heard, expected);
}

TEST(Location, EveryRowButTheDashesIsFilledToColumn79) {
    TestGame t;
    for (int row = 1; row <= 24; ++row) {
        t.screen().moveCursor(row, 1);
        t.screen().writeText(std::string(80, '#'));
    }
    // The cursor was last placed on row 24, yet the block has to come out from row 1.
    showLocation(t.game());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(t.screen().rowText(row).substr(0, 79).find('#'), std::string::npos) << "row " << row;
        EXPECT_EQ(t.screen().cell(row, 80), '#') << "column 80 is never written";
    }
    // The dashes end in column 77 and are not padded, so the old marks stay in columns 78 to 80.
    EXPECT_EQ(t.screen().rowText(4), kDashes + "###");
    EXPECT_EQ(t.screen().cursorRow(), 5);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
}

TEST(Location, CarriedObjectsAreNotListed) {
    TestGame t;
    t.carrying({kSmallCot});
    EXPECT_EQ(block(t)[1], "YOU SEE:A CLOSED DOOR.");
}

TEST(Location, ItemsThatDoNotFitStartTheNextRow) {
    TestGame t;
    t.at(16);  // tape, chips, cartridge 1; add enough to spill over
    for (int object : {99, 121, 91, 82}) t.with(object, 16);
    const Lines rows = block(t);
    ASSERT_EQ(rows.size(), 5u);
    // The first three items reach column 8 + 25 + 17 + 22 = 72; the container's 24 columns would
    // run to 96.
    EXPECT_EQ(rows[1], "YOU SEE:A REEL OF MAGNETIC TAPE, EIGHT DIP CHIPS, A CARTRIDGE MARKED 1,");
    EXPECT_EQ(rows[2], "A POWER CELL CONTAINER, A POWER CELL, A FLIGHT SUIT, A NAVIGATION CARD.");
    EXPECT_EQ(rows[3], "YOU CAN GO WEST.");
}

TEST(Location, ALastSeparatorInColumn79ClosesOnItsOwnRow) {
    TestGame t;
    // 8 + 25 + 22 + 24 columns: the last ", " ends in column 79.
    t.at(60).with(46, 60).with(kCartridge1, 60).with(kPowerCellContainer, 60);
    const Lines rows = block(t);
    ASSERT_EQ(rows.size(), 4u);
    // The full stop takes the place of the last separator, whose two columns still counted for the
    // fit.
    EXPECT_EQ(rows[1], "YOU SEE:A REEL OF MAGNETIC TAPE, A CARTRIDGE MARKED 1, A POWER CELL CONTAINER.");
}

TEST(Location, AnItemWhoseSeparatorWouldReachColumn80StartsTheNextRow) {
    TestGame t;
    // 8 + 21 + 25 columns, then 24 + 2: the blank would land in column 80.
    t.at(60).with(10, 60).with(46, 60).with(kStrangeDevice, 60);
    const Lines rows = block(t);
    // Closed by a full stop, the device would reach only 54 + 25 = 79, but the fit counts its
    // separator, 54 + 26 = 80.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], "YOU SEE:A VIEW OF A HALLWAY, A REEL OF MAGNETIC TAPE,");
    EXPECT_EQ(rows[2], "A STRANGE LOOKING DEVICE.");
}

TEST(Location, InventoryListsCarriedObjectsInNumberOrder) {
    TestGame t;
    t.carrying({kFlightSuit, kMetalBox, kClosedCellDoorInside});
    // The objects were handed over in another order, and the door shows as a bare "*".
    EXPECT_EQ(t.command("I"), (Lines{"YOU HAVE:", "*", "A SMALL METAL BOX", "A FLIGHT SUIT"}));
}

}  // namespace
}  // namespace vantaris
