#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace vantaris {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;
using Lines = std::vector<std::string>;

const std::string kReadyDisk = "READY DISK AND <ENTER>?";
const std::string kDamaged = "THE SAVED GAME IS DAMAGED.";
constexpr int kPodInside = 48;
constexpr int kPodOutside = 47;

// The file SAVE writes right after start-up: room 1, nothing fitted, every
// object at its start location.
const std::string kStartFile =
    " 1             0             0 \r\n"
    " 1             1             0             2             2             0             4             6 \r\n"
    " 0             6             51            0             7             0             0             8 \r\n"
    " 0             8             54            10            11            12            0             9 \r\n"
    " 9             0             56            56            56            12            0             13 \r\n"
    " 13            53            50            4             14            14            0             0 \r\n"
    " 0             0             15            15            15            16            16            16 \r\n"
    " 53            0             0             0             50            50            0             0 \r\n"
    " 17            18            0             22            0             59            0             59 \r\n"
    " 19            0             19            20            21            23            23            24 \r\n"
    " 0             24            25            27            27            30            0             30 \r\n"
    " 28            31            32            0             63            0             63            63 \r\n"
    " 29            0             29            33            34            0             34            35 \r\n"
    " 0             0             41            66            38            39            0             39 \r\n"
    " 39            40            40            0             0             42            0             42 \r\n"
    " 0             43            46            47            0             47            48            48 \r\n"
    " 32            0             0             0             0             0             0             17 \r\n";

// Everything a SAVE or a LOAD could touch.
struct Snapshot {
    int currentRoom;
    int powerCellFitted;
    int chipsFitted;
    int elevatorStop;
    int cartridgeInSlot;
    int carriedCount;
    std::array<int, kObjectCount + 1> locations;
    std::string podExits;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& shot, std::ostream* out) {
    *out << "room " << shot.currentRoom << ", fitted " << shot.powerCellFitted << shot.chipsFitted << ", stop "
         << shot.elevatorStop << ", cartridge " << shot.cartridgeInSlot << ", counted " << shot.carriedCount
         << ", locations";
    for (int object = 1; object <= kObjectCount; ++object) *out << ' ' << shot.locations[object];
}

Snapshot snapshot(const GameState& state) {
    Snapshot shot{state.currentRoom,    state.powerCellFitted, state.chipsFitted,
                  state.elevatorStop,   state.cartridgeInSlot, state.carriedCount,
                  {},                   state.rooms[kPodInside].roomExits};
    for (int object = 1; object <= kObjectCount; ++object) shot.locations[object] = locationOf(state, object);
    return shot;
}

std::string savedPath(TestGame& t) { return t.folder() + "/VANTADAT"; }

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// A game that has moved on from where it stood when it was saved.
void playOn(TestGame& t) {
    t.at(12).carrying({22, 2}).with(1, NOT_IN_PLAY);
    t.state().powerCellFitted = 1;
    t.state().chipsFitted = 1;
}

Lines errorReport(const std::string& report) { return {kReadyDisk, "", report}; }

bool screenIsBlank(const TestGame& t) {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (!t.row(row).empty()) return false;
    }
    return true;
}

TEST(Save, AtTheStartWritesTheFileByteForByteAndSaysNothing) {
    TestGame t;
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_EQ(readBytes(savedPath(t)), kStartFile);
    EXPECT_EQ(folderEntries(t.folder()), Lines{"VANTADAT"});
    EXPECT_FALSE(t.ended());
}

TEST(Save, WritesCarriedObjectsAsMinusOneAndObjectsOutOfPlayAsZero) {
    TestGame t;
    t.at(12).carrying({1, 8}).with(2, NOT_IN_PLAY);
    t.state().powerCellFitted = 1;
    t.command("SAVEGAME", {"N"});  // the first four letters make the word
    const std::string blanks11(11, ' ');
    const std::string line1 = " 12           " " 1            " " 0 \r\n";
    const std::string line2 = "-1 " + blanks11 + " 0 " + blanks11 + " 0 " + blanks11 + " 2 " + blanks11 + " 2 " +
                              blanks11 + " 0 " + blanks11 + " 4 " + blanks11 + "-1 \r\n";
    const std::string rest = kStartFile.substr(kStartFile.find('\n', 34) + 1);
    EXPECT_EQ(readBytes(savedPath(t)), line1 + line2 + rest);
}

TEST(Save, ASecondSaveReplacesTheFirst) {
    TestGame t;
    t.command("SAVE", {""});
    playOn(t);
    t.command("SAVE", {""});
    const std::string bytes = readBytes(savedPath(t));
    EXPECT_EQ(bytes.substr(0, 33), " 12           " " 1            " " 1 \r\n");
    EXPECT_NE(bytes, kStartFile);
    EXPECT_EQ(folderEntries(t.folder()), Lines{"VANTADAT"});
}

TEST(Load, RestoresTheSavedGameAndClearsTheScreen) {
    TestGame t;
    const Snapshot saved = snapshot(t.state());
    t.command("SAVE", {""});
    playOn(t);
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

TEST(Load, KeepsTheRunningElevatorStopCartridgeAndPodExits) {
    TestGame t;
    GameState& state = t.state();
    state.elevatorStop = 17;
    state.cartridgeInSlot = 2;
    setExit(state, kPodInside, EXIT_WEST, 0);
    t.command("SAVE", {""});
    state.elevatorStop = 34;
    state.cartridgeInSlot = 4;
    state.carriedCount = 3;
    setExit(state, kPodInside, EXIT_WEST, kPodOutside);
    t.command("LOAD", {""});
    EXPECT_EQ(state.elevatorStop, 34);
    EXPECT_EQ(state.cartridgeInSlot, 4);
    EXPECT_EQ(state.carriedCount, 3);
    EXPECT_EQ(exitOf(state, kPodInside, EXIT_WEST), kPodOutside);
    EXPECT_EQ(exitOf(state, kPodInside, EXIT_NORTH), 49);
}

// The 131 values of a game in room 12 with the power cell fitted and the
// first object carried.
std::vector<std::string> savedValues() {
    std::vector<std::string> values{"12", "1", "0"};
    std::vector<std::string> starts;
    std::string field;
    for (std::size_t position = 0; position < kStartFile.size(); ++position) {
        const char ch = kStartFile[position];
        if (ch != ' ' && ch != '\r' && ch != '\n') {
            field += ch;
        } else if (!field.empty()) {
            starts.push_back(field);
            field.clear();
        }
    }
    values.insert(values.end(), starts.begin() + 3, starts.end());
    values[3] = "-1";
    return values;
}

std::string joined(const std::vector<std::string>& values, const std::string& separator) {
    std::string text;
    for (const std::string& value : values) text += value + separator;
    return text;
}

struct Layout {
    const char* name;
    std::string bytes;
};

class SavedLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(SavedLayouts, LoadTheSameGame) {
    TestGame t;
    writeBytes(savedPath(t), GetParam().bytes);
    EXPECT_EQ(t.command("LOAD", {""}), Lines{kReadyDisk});
    EXPECT_EQ(t.state().currentRoom, 12);
    EXPECT_EQ(t.state().powerCellFitted, 1);
    EXPECT_EQ(t.state().chipsFitted, 0);
    EXPECT_EQ(locationOf(t.state(), 1), CARRIED);
    EXPECT_EQ(locationOf(t.state(), 11), 51);
    EXPECT_EQ(locationOf(t.state(), 128), 17);
}

INSTANTIATE_TEST_SUITE_P(Load, SavedLayouts,
                         ::testing::Values(Layout{"OnePerLine", joined(savedValues(), "\r\n")},
                                           Layout{"OnePerLineFeedOnly", joined(savedValues(), "\n")},
                                           Layout{"CommasOnOneLine", joined(savedValues(), ",") + "\r\n"},
                                           Layout{"EndOfFileMark", joined(savedValues(), " ") + "\x1a" "garbage"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Load, WithoutASavedGameReportsError53AndGoesOn) {
    TestGame t;
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 53  at pgm-ctr: 1"));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_TRUE(folderEntries(t.folder()).empty());
    EXPECT_EQ(t.turns({"I"}).front(), "YOU ARE IN A DETENTION CELL");
}

TEST(Load, OfAShortFileReportsError62AndChangesNothing) {
    TestGame t;
    const std::vector<std::string> values = savedValues();
    writeBytes(savedPath(t), joined({values.begin(), values.end() - 1}, " "));
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 62  at pgm-ctr: 3"));
    EXPECT_EQ(snapshot(t.state()), before);
}

class DamagedFile : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(DamagedFile, IsRefusedWithTheGameUnchanged) {
    TestGame t;
    std::vector<std::string> values = savedValues();
    values[static_cast<std::size_t>(GetParam().first)] = GetParam().second;
    const std::string bytes = joined(values, " ");
    writeBytes(savedPath(t), bytes);
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("LOAD", {""}), (Lines{kReadyDisk, kDamaged}));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_EQ(readBytes(savedPath(t)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Load, DamagedFile,
                         ::testing::Values(std::pair{0, "0"},     // room below 1
                                           std::pair{0, "67"},    // room above 66
                                           std::pair{1, "2"},     // a flag other than 0 or 1
                                           std::pair{2, "-1"},    //
                                           std::pair{3, "-2"},    // a location below CARRIED
                                           std::pair{130, "67"},  // the last location above 66
                                           std::pair{50, "1.5"},  // not whole numbers
                                           std::pair{60, "X"},    //
                                           std::pair{70, "4-"}));

TEST(SaveAndLoad, AFolderNamedLikeTheFileIsError75) {
    TestGame t;
    fs::create_directory(savedPath(t));
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 75  at pgm-ctr: 2"));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_TRUE(fs::is_directory(savedPath(t)));
    EXPECT_EQ(folderEntries(t.folder()), Lines{"VANTADAT"});
}

TEST(Save, IntoAFolderThatIsGoneIsError76) {
    TestGame t;
    fs::remove(t.folder());
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 76  at pgm-ctr: 5"));
    EXPECT_FALSE(fs::exists(t.folder()));
}

// Read-only folders and files refuse writing only to users without the
// power to override permissions; the fault cases below show the same path.
TEST(Save, IntoAReadOnlyFolderOrOverAReadOnlyFileIsError75) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the injected EACCES cases cover this";
    TestGame t;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());

    fs::permissions(t.folder(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 5"));
    fs::permissions(t.folder(), fs::perms::owner_write, fs::perm_options::add);

    fs::permissions(savedPath(t), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));

    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_EQ(readBytes(savedPath(t)), kStartFile);
    EXPECT_EQ(folderEntries(t.folder()), Lines{"VANTADAT"});
}

struct Fault {
    FilePlace place;
    int systemError;
    const char* report;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.report; }

class SaveFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFault, KeepsTheEarlierSavedGameAndLeavesNoTemporaryFile) {
    TestGame t;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());
    t.files().injectFault(PosixFiles::Fault{GetParam().place, GetParam().systemError});
    EXPECT_EQ(t.command("SAVE", {""}), errorReport(GetParam().report));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_EQ(readBytes(savedPath(t)), kStartFile);
    EXPECT_EQ(folderEntries(t.folder()), Lines{"VANTADAT"});

    t.files().injectFault(std::nullopt);  // the drive recovers: saving works again
    t.command("SAVE", {""});
    EXPECT_EQ(readBytes(savedPath(t)).substr(0, 4), " 12 ");
}

INSTANTIATE_TEST_SUITE_P(
    Save, SaveFault,
    ::testing::Values(Fault{FilePlace::CheckExisting, EROFS, "Error 70  at pgm-ctr: 4"},     // write-protected
                      Fault{FilePlace::CheckExisting, EACCES, "Error 75  at pgm-ctr: 4"},    // read-only file
                      Fault{FilePlace::CreateTemporary, EACCES, "Error 75  at pgm-ctr: 5"},  // read-only folder
                      Fault{FilePlace::CreateTemporary, EMFILE, "Error 67  at pgm-ctr: 5"},
                      Fault{FilePlace::Write, ENOSPC, "Error 61  at pgm-ctr: 6"},  // disk full
                      Fault{FilePlace::Write, EIO, "Error 72  at pgm-ctr: 6"},
                      Fault{FilePlace::Flush, EIO, "Error 72  at pgm-ctr: 7"},  // between write and rename
                      Fault{FilePlace::Close, ENOSPC, "Error 61  at pgm-ctr: 8"},
                      Fault{FilePlace::Rename, EXDEV, "Error 57  at pgm-ctr: 9"}));

class LoadFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LoadFault, LeavesTheGameAndTheScreenAsTheyWere) {
    TestGame t;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());
    t.files().injectFault(PosixFiles::Fault{GetParam().place, GetParam().systemError});
    EXPECT_EQ(t.command("LOAD", {""}), errorReport(GetParam().report));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_FALSE(screenIsBlank(t));
    EXPECT_EQ(readBytes(savedPath(t)), kStartFile);
}

INSTANTIATE_TEST_SUITE_P(Load, LoadFault,
                         ::testing::Values(Fault{FilePlace::OpenForInput, EMFILE, "Error 67  at pgm-ctr: 1"},
                                           Fault{FilePlace::OpenForInput, EACCES, "Error 75  at pgm-ctr: 1"},
                                           Fault{FilePlace::Read, EIO, "Error 72  at pgm-ctr: 2"}));

}  // namespace
}  // namespace vantaris
