/*
 * Runs SAVE and LOAD as typed commands over files held in memory, and compares the saved bytes,
 * the screen lines and snapshots of the game state. The SAVE tests fix the exact layout of the
 * file; the LOAD tests feed it back, in that layout, in looser ones and damaged. savedValues and
 * joined build those variants from kStartFile by changing a few values. The failure tests share
 * one pattern: take a snapshot, run the command, then expect the same snapshot and an untouched
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/faulty_files.hpp"
#include "support/saved_games.hpp"
#include "world/names.hpp"

namespace vantaris {
namespace {

using namespace testing;
using testing::TestGame;

constexpr std::string_view kSavedGame = "VANTADAT";

// The fallback text makes a missing file show up as a readable mismatch instead of an access to an
// empty optional.
std::string saved(TestGame& t) { return t.files().contents(kSavedGame).value_or("(no saved game)"); }

TEST(Save, AtTheStartWritesTheFileByteForByteAndSaysNothing) {
    TestGame t;
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_EQ(saved(t), kStartFile);
    EXPECT_FALSE(t.ended());
}

TEST(Save, WritesCarriedObjectsAsMinusOneAndObjectsOutOfPlayAsZero) {
    TestGame t;
    // The state is set up directly, without playing, so that the second line of the file mixes
    // carried, absent and placed objects.
    t.at(kRoomWithCloset).carrying({kClosedCellDoorInside, kDuctPanel}).with(kSmallCot, NOT_IN_PLAY);
    t.state().powerCellFitted = 1;
    t.command("SAVEGAME", {"N"});  // the first four letters make the word
    const std::string blanks11(11, ' ');
    // Each value but the last of a line is padded to 14 characters: " 12" and 11 blanks, then " 1"
    // and 12 blanks. With the 5 bytes of " 0 \r\n" the line is 33 bytes long.
    const std::string line1 =
        " 12           "
        " 1            "
        " 0 \r\n";
    const std::string line2 = "-1 " + blanks11 + " 0 " + blanks11 + " 0 " + blanks11 + " 2 " + blanks11 + " 2 " +
                              blanks11 + " 0 " + blanks11 + " 4 " + blanks11 + "-1 \r\n";
    // The search starts at index 34, past the line break that ends the 33-byte first line, so it
    // finds the end of the second line. Everything from the third line on must equal the start
    // file.
    const std::string rest = kStartFile.substr(kStartFile.find('\n', 34) + 1);
    EXPECT_EQ(saved(t), line1 + line2 + rest);
}

TEST(Save, ASecondSaveReplacesTheFirst) {
    TestGame t;
    t.command("SAVE", {""});
    playOn(t);
    t.command("SAVE", {""});
    const std::string bytes = saved(t);
    EXPECT_EQ(bytes.substr(0, 33),
              " 12           "
              " 1            "
              " 1 \r\n");
    EXPECT_NE(bytes, kStartFile);
}

TEST(Load, RestoresTheSavedGameAndClearsTheScreen) {
    TestGame t;
    const Snapshot saved = snapshot(t.state());
    t.command("SAVE", {""});
    playOn(t);
    // The answer typed after LOAD is echoed behind the prompt and has no effect on what is loaded.
    EXPECT_EQ(t.command("LOAD", {"ANY ANSWER"}), Lines{kReadyDisk + " ANY ANSWER"});
    EXPECT_EQ(snapshot(t.state()), saved);
    EXPECT_TRUE(screenIsBlank(t));
    EXPECT_EQ(t.screen().cursorRow(), 1);
    EXPECT_EQ(t.turns({"I"}).front(), "YOU ARE IN A DETENTION CELL");
}

TEST(Load, RightAfterSaveLeavesTheGameAsItWas) {
    TestGame t;
    playOn(t);
    const Snapshot before = snapshot(t.state());
    t.command("SAVE", {""});
    t.command("LOAD", {""});
    EXPECT_EQ(snapshot(t.state()), before);
}

// These fields are not part of the saved game, so LOAD must leave the running values alone. Each
// is changed after SAVE: the stop goes from 17 to 34 and must still be 34 after LOAD, not 17
// again. The carried count likewise stays at 3 and is not worked out anew from the loaded
// locations.
TEST(Load, KeepsTheRunningElevatorStopCartridgeAndPodExits) {
    TestGame t;
    GameState& state = t.state();
    state.elevatorStop = 17;
    state.cartridgeInSlot = 2;
    setExit(state, kInsidePod, EXIT_WEST, 0);
    t.command("SAVE", {""});
    state.elevatorStop = 34;
    state.cartridgeInSlot = 4;
    state.carriedCount = 3;
    setExit(state, kInsidePod, EXIT_WEST, kOutsidePod);
    t.command("LOAD", {""});
    EXPECT_EQ(state.elevatorStop, 34);
    EXPECT_EQ(state.cartridgeInSlot, 4);
    EXPECT_EQ(state.carriedCount, 3);
    EXPECT_EQ(exitOf(state, kInsidePod, EXIT_WEST), kOutsidePod);
    EXPECT_EQ(exitOf(state, kInsidePod, EXIT_NORTH), 49);
}

// The 131 values of a game in room 12 with the power cell fitted and the
// first object carried.
std::vector<std::string> savedValues() {
    std::vector<std::string> values{"12", "1", "0"};
    std::vector<std::string> starts;
    std::string field;
    // Splits the text at blanks and line breaks. A run of separators adds nothing because the
    // field is empty by then; a value is stored when the separator after it is met, so the text
    // has to end in one.
    for (std::size_t position = 0; position < kStartFile.size(); ++position) {
        const char ch = kStartFile[position];
        if (ch != ' ' && ch != '\r' && ch != '\n') {
            field += ch;
        } else if (!field.empty()) {
            starts.push_back(field);
            field.clear();
        }
    }
    // Skips the start file's own room and two flags, which the three values above replace. The
    // locations follow, so object n stands at index n + 2: object 1 at 3, object 128 at 130.
    values.insert(values.end(), starts.begin() + 3, starts.end());
    values[3] = "-1";
    return values;
}

// The separator also follows the last value, so the comma layout below ends in "17," before its
// line break.
std::string joined(const std::vector<std::string>& values, const std::string& separator) {
    std::string text;
    for (const std::string& value : values) text += value + separator;
    return text;
}

struct Layout {
    // Becomes the end of the test's name, where GoogleTest accepts no blanks or punctuation.
    const char* name;
    std::string bytes;
};

class SavedLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(SavedLayouts, LoadTheSameGame) {
    TestGame t;
    t.files().setContents(kSavedGame, GetParam().bytes);
    EXPECT_EQ(t.command("LOAD", {""}), Lines{kReadyDisk});
    EXPECT_EQ(t.state().currentRoom, 12);
    EXPECT_EQ(t.state().powerCellFitted, 1);
    EXPECT_EQ(t.state().chipsFitted, 0);
    // Objects 1, 11 and 128 sample the start, the inside and the end of the list, so a value lost
    // or counted twice on the way would shift the later ones and show.
    EXPECT_EQ(locationOf(t.state(), 1), CARRIED);
    EXPECT_EQ(locationOf(t.state(), 11), 51);
    EXPECT_EQ(locationOf(t.state(), 128), 17);
}

INSTANTIATE_TEST_SUITE_P(Load, SavedLayouts,
                         ::testing::Values(Layout{"OnePerLine", joined(savedValues(), "\r\n")},
                                           Layout{"OnePerLineFeedOnly", joined(savedValues(), "\n")},
                                           Layout{"CommasOnOneLine", joined(savedValues(), ",") + "\r\n"},
                                           Layout{"EndOfFileMark", joined(savedValues(), " ") + "\x1a"
                                                                                                "garbage"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Load, WithoutASavedGameReportsError53AndGoesOn) {
    TestGame t;
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 53  at pgm-ctr: 1"));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    // A failed LOAD must not leave an empty file behind under that name.
    EXPECT_FALSE(t.files().contents(kSavedGame));
    EXPECT_EQ(t.turns({"I"}).front(), "YOU ARE IN A DETENTION CELL");
}

TEST(Load, OfAShortFileReportsError62AndChangesNothing) {
    TestGame t;
    const std::vector<std::string> values = savedValues();
    // Drops the last of the 131 values. The 130 good ones are read before the end is met, so an
    // unchanged snapshot shows that none of them reached the game early.
    t.files().setContents(kSavedGame, joined({values.begin(), values.end() - 1}, " "));
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 62  at pgm-ctr: 3"));
    EXPECT_EQ(snapshot(t.state()), before);
}

// The pair is an index into savedValues and the text to put there: 0 is the room, 1 and 2 the
// flags, 3 to 130 the locations.
class DamagedFile : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(DamagedFile, IsRefusedWithTheGameUnchanged) {
    TestGame t;
    std::vector<std::string> values = savedValues();
    // One value is spoilt and the others stay valid, so the refusal can come from that one alone.
    values[static_cast<std::size_t>(GetParam().first)] = GetParam().second;
    const std::string bytes = joined(values, " ");
    t.files().setContents(kSavedGame, bytes);
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), (Lines{kReadyDisk, kDamaged}));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_EQ(saved(t), bytes);
}

INSTANTIATE_TEST_SUITE_P(Load, DamagedFile,
                         ::testing::Values(std::pair{0, "0"},     // room below 1
                                           std::pair{0, "67"},    // room above 66
                                           std::pair{1, "-1"},    // the power cell's flag below 0
                                           std::pair{1, "2"},     // and above 1
                                           std::pair{2, "-1"},    // the chips' flag below 0
                                           std::pair{2, "2"},     // and above 1
                                           std::pair{3, "-2"},    // a location below CARRIED
                                           std::pair{130, "67"},  // the last location above 66
                                           std::pair{50, "1.5"},  // not whole numbers
                                           std::pair{60, "X"},    //
                                           std::pair{70, "4-"}));

// A file layer that fails: SAVE or LOAD reports its error, the game goes on
// unchanged, and the saved game stays as it was.
struct Fault {
    const char* command;
    FileError error;
    const char* report;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.command << ": " << fault.report; }

class FileFault : public ::testing::TestWithParam<Fault> {};

TEST_P(FileFault, IsReportedAndChangesNeitherTheGameNorTheSavedGame) {
    MemoryFiles memory;
    testing::FaultyFiles files(memory);
    TestGame t(&files);
    // This first SAVE has to come before failEvery, since the test needs a good file that the
    // failing command could harm.
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());
    files.failEvery(GetParam().error);
    EXPECT_EQ(t.command(GetParam().command, {""}), errorReport(GetParam().report));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    // A LOAD that succeeds clears the screen, so text still standing shows that the failure came
    // before that step.
    EXPECT_FALSE(screenIsBlank(t));
    // Read from the memory below the faulty layer, so the check does not depend on the layer that
    // is failing.
    EXPECT_EQ(memory.contents(kSavedGame), kStartFile);
}

// The third member of an error moves the reported step: Replace alone is reported at 4, and with 3
// it is reported at 4 + 3 = 7.
INSTANTIATE_TEST_SUITE_P(
    SaveAndLoad, FileFault,
    ::testing::Values(Fault{"SAVE", {file_errors::kDiskFull, FileOperation::Replace}, "Error 61  at pgm-ctr: 4"},
                      Fault{"SAVE", {file_errors::kMediumFault, FileOperation::Replace, 3}, "Error 72  at pgm-ctr: 7"},
                      Fault{
                          "LOAD", {file_errors::kTooManyFiles, FileOperation::OpenForInput}, "Error 67  at pgm-ctr: 1"},
                      Fault{"LOAD", {file_errors::kMediumFault, FileOperation::Read}, "Error 72  at pgm-ctr: 2"}));

}  // namespace
}  // namespace vantaris
