/*
 * Plays SAVE and LOAD as typed commands and checks what the player is told, the bytes on the disk
 * and the names left in the folder. A SAVE goes through a temporary file that is moved over the
 * old one, so after a failure the old bytes must still be there and the temporary file gone.
 * FaultyWindowsCalls sits between the file layer and the system, to make a chosen call fail or let
 * a stop arrive after it. A noted stop outlives the game it ended, so the tests that cause one
 * call stops::forget() before going on.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/disk_games.hpp"
#include "support/faulty_windows_calls.hpp"
#include "support/saved_games.hpp"
#include "windows/console_events.hpp"
#include "windows/windows_files.hpp"

// SAVE and LOAD through the Windows file layer over a real folder.
namespace vantaris {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using testing::FaultyWindowsCalls;
using testing::TestGame;

using DiskGame = DiskGameOn<WindowsFiles, FaultyWindowsCalls>;

std::string savedPath(const DiskGame& d) { return d.savedPath(); }

struct Mapping {
    // The code as GetLastError gives it.
    unsigned long systemError;
    // True for a file being read, false for one being written; the same system error can mean
    // different things in the two.
    bool reading;
    int number;
};

class WindowsErrors : public ::testing::TestWithParam<Mapping> {};

TEST_P(WindowsErrors, BecomeTheGamesErrorNumbersAsOnPosix) {
    EXPECT_EQ(windowsFileErrorNumber(GetParam().systemError, GetParam().reading), GetParam().number);
}

// Only the two not-found errors appear with different results by direction: 53 when reading, as
// there is no saved game, and 76 when writing, as a file yet to be created can only lack its
// folder. ERROR_ACCESS_DENIED is 75 both ways.
INSTANTIATE_TEST_SUITE_P(
    WindowsFiles, WindowsErrors,
    ::testing::Values(Mapping{ERROR_FILE_NOT_FOUND, true, 53}, Mapping{ERROR_PATH_NOT_FOUND, true, 53},
                      Mapping{ERROR_FILE_NOT_FOUND, false, 76}, Mapping{ERROR_PATH_NOT_FOUND, false, 76},
                      Mapping{ERROR_DIRECTORY, true, 76}, Mapping{ERROR_DISK_FULL, false, 61},
                      Mapping{ERROR_HANDLE_DISK_FULL, false, 61}, Mapping{ERROR_FILE_TOO_LARGE, false, 61},
                      Mapping{ERROR_WRITE_PROTECT, false, 70}, Mapping{ERROR_ACCESS_DENIED, true, 75},
                      Mapping{ERROR_ACCESS_DENIED, false, 75}, Mapping{ERROR_SHARING_VIOLATION, false, 75},
                      Mapping{ERROR_TOO_MANY_OPEN_FILES, true, 67}, Mapping{ERROR_CRC, true, 72},
                      Mapping{ERROR_WRITE_FAULT, false, 72}, Mapping{ERROR_NOT_SAME_DEVICE, false, 57},
                      Mapping{ERROR_INVALID_HANDLE, true, 57}));

TEST(WindowsSave, WritesTheFileByteForByteAndReplacesItWithNothingLeftBeside) {
    DiskGame d;
    TestGame& t = d.game;
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);  // CR LF as written, never doubled
    playOn(t);
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    // The file now starts with room 12, where playOn leaves the game, so four bytes are enough to
    // tell the new save from kStartFile.
    EXPECT_EQ(readBytes(savedPath(d)).substr(0, 4), " 12 ");
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
    EXPECT_EQ(t.command("LOAD", {""}), Lines{kReadyDisk});
    EXPECT_EQ(t.state().currentRoom, 12);
}

// Here d only lends its folder; the game played is t, whose WindowsFiles is given no folder and so
// works in the current one.
TEST(WindowsSave, InTheCurrentFolderByARelativeName) {
    DiskGame d;
    const fs::path before = fs::current_path();
    fs::current_path(d.folder.path());
    WindowsFiles here;
    TestGame t(&here);
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    // The second SAVE finds a file in place, so replacing is tried with a relative name as well as
    // creating.
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    // The current folder belongs to the whole process, and Windows does not remove a folder while
    // it is a current one, so it is put back before d goes. The checks above are EXPECT, not
    // ASSERT, so that a failure cannot return before this line.
    fs::current_path(before);
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

TEST(WindowsSave, ANewFileNeverTakesTheNameOfOneThatIsThere) {
    DiskGame d;
    // The stray file has the form of a temporary name: the saved name, this process's id, a count
    // and .tmp. SAVE must pass over it and use another name.
    const std::string stray = d.folder.path() + "\\VANTADAT." + std::to_string(::GetCurrentProcessId()) + ".1.tmp";
    std::ofstream(stray, std::ios::binary) << "SOMEONE ELSE'S";
    EXPECT_EQ(d.game.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_EQ(readBytes(stray), "SOMEONE ELSE'S");
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    // The stray file and the saved game; a third entry would be a temporary file left behind.
    EXPECT_EQ(folderEntries(d.folder.path()).size(), 2u);
}

TEST(WindowsLoad, WithoutASavedGameIsError53) {
    DiskGame d;
    EXPECT_EQ(d.game.command("LOAD", {""}), errorReport("Error 53  at pgm-ctr: 1"));
    EXPECT_TRUE(folderEntries(d.folder.path()).empty());
}

TEST(WindowsSaveAndLoad, AFolderNamedLikeTheFileIsError75) {
    DiskGame d;
    TestGame& t = d.game;
    fs::create_directory(savedPath(d));
    const Snapshot before = snapshot(t.state());
    // Step 4 is where SAVE looks at what is already there, so the folder is noticed before a
    // temporary file is created. LOAD reports at 2, the step of a failed read, not at 1, the step
    // of a failed open.
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 75  at pgm-ctr: 2"));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_TRUE(fs::is_directory(savedPath(d)));
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

TEST(WindowsSave, OverAReadOnlyFileIsError75AndLeavesIt) {
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    // ASSERT, because without the attribute the SAVE below would rightly succeed and the later
    // checks would mean nothing.
    ASSERT_NE(::SetFileAttributesA(savedPath(d).c_str(), FILE_ATTRIBUTE_READONLY), 0);
    playOn(t);
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

TEST(WindowsSave, IntoAFolderThatIsGoneIsError76) {
    DiskGame d;
    // fs::remove takes away only an empty folder, which this one is, as nothing has been saved
    // yet. SAVE then gets past its check at step 4, fails to create its file at step 5, and must
    // not make the folder anew.
    fs::remove(d.folder.path());
    EXPECT_EQ(d.game.command("SAVE", {""}), errorReport("Error 76  at pgm-ctr: 5"));
    EXPECT_FALSE(fs::exists(d.folder.path()));
}

// Each failing call, as expectFaultReportedAndHealed checks it.
using Call = FaultyWindowsCalls::Call;
using Fault = DiskFaultCase<Call, unsigned long>;

class WindowsDiskFault : public ::testing::TestWithParam<Fault> {};

TEST_P(WindowsDiskFault, IsReportedAndChangesNeitherTheGameNorTheSavedGame) {
    expectFaultReportedAndHealed<DiskGame>(GetParam());
}

// The number after pgm-ctr tells which step failed. SAVE checks at 4, creates at 5, writes at 6,
// flushes at 7, closes at 8 and moves at 9; LOAD opens at 1 and reads at 2. The system error
// changes only the first number: a failed write is 61 for ERROR_DISK_FULL and 72 for ERROR_CRC,
// both at 6.
INSTANTIATE_TEST_SUITE_P(
    WindowsSaveAndLoad, WindowsDiskFault,
    ::testing::Values(Fault{"SAVE", Call::GetAttributes, ERROR_WRITE_PROTECT, "Error 70  at pgm-ctr: 4"},
                      Fault{"SAVE", Call::Create, ERROR_ACCESS_DENIED, "Error 75  at pgm-ctr: 5"},
                      Fault{"SAVE", Call::Create, ERROR_TOO_MANY_OPEN_FILES, "Error 67  at pgm-ctr: 5"},
                      Fault{"SAVE", Call::Write, ERROR_DISK_FULL, "Error 61  at pgm-ctr: 6"},
                      Fault{"SAVE", Call::Write, ERROR_CRC, "Error 72  at pgm-ctr: 6"},
                      Fault{"SAVE", Call::Flush, ERROR_WRITE_FAULT, "Error 72  at pgm-ctr: 7"},
                      Fault{"SAVE", Call::Close, ERROR_HANDLE_DISK_FULL, "Error 61  at pgm-ctr: 8"},
                      Fault{"SAVE", Call::Move, ERROR_ACCESS_DENIED, "Error 75  at pgm-ctr: 9"},
                      Fault{"SAVE", Call::Move, ERROR_NOT_SAME_DEVICE, "Error 57  at pgm-ctr: 9"},
                      Fault{"LOAD", Call::OpenToRead, ERROR_SHARING_VIOLATION, "Error 75  at pgm-ctr: 1"},
                      Fault{"LOAD", Call::Read, ERROR_READ_FAULT, "Error 72  at pgm-ctr: 2"}));

// A Ctrl-C, Ctrl-Break or closed window noted while the game works on a file
// ends the game before the next step, a replacement undone. It comes before
// the first call, or after the check, the temporary file's creation, the
// write, the flush and the close: before every step of a replacement, and
// before the open and the read of a LOAD.
TEST(WindowsSaveAndLoad, AStopThatCameEndsTheFileWorkWithNothingLeftBehind) {
    // With a call given, the stop arrives during the command, once that call has been made;
    // without one, it is already noted when the command starts. Use it after the first SAVE and
    // playOn, or it would end those instead.
    const auto stopAt = [](DiskGame& d, std::optional<Call> after) {
        if (after) {
            d.calls.stopAfter(*after);
        } else {
            stops::note(console_codes::kCtrlC);
        }
    };
    // Move is not among the calls, since once it has succeeded the new file is in place and no
    // step is left to stop before.
    for (const std::optional<Call> after :
         {std::optional<Call>{}, {Call::GetAttributes}, {Call::Create}, {Call::Write}, {Call::Flush}, {Call::Close}}) {
        SCOPED_TRACE(after ? static_cast<int>(*after) : -1);
        DiskGame d;
        TestGame& t = d.game;
        t.command("SAVE", {""});
        playOn(t);
        stopAt(d, after);
        t.command("SAVE", {""});
        // Without this the stop would still be noted in the next pass and end its first SAVE. The
        // game keeps its own ending, so that can be checked afterwards.
        stops::forget();
        EXPECT_EQ(t.ending(), Ending::Interrupted);
        EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
        EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
    }
    for (const std::optional<Call> after : {std::optional<Call>{}, {Call::OpenToRead}}) {
        SCOPED_TRACE(after ? static_cast<int>(*after) : -1);
        DiskGame d;
        TestGame& t = d.game;
        t.command("SAVE", {""});
        playOn(t);
        // Taken after playOn, when the game differs from the one on the disk, so a LOAD that went
        // through in spite of the stop would show.
        const Snapshot before = snapshot(t.state());
        stopAt(d, after);
        t.command("LOAD", {""});
        stops::forget();
        EXPECT_EQ(t.ending(), Ending::Interrupted);
        EXPECT_EQ(snapshot(t.state()), before);
    }
}

// Another copy of the game in the same folder may hold the saved game open
// for a moment while SAVE moves the new file over it: the move is tried
// again for about a second in all, then reported as before; a Ctrl-C in the
// meantime ends the game at once, the replacement undone.
TEST(WindowsSave, AFileHeldOpenElsewhereIsWaitedForAboutASecond) {
    using Clock = std::chrono::steady_clock;
    for (const DWORD busy : {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED}) {
        SCOPED_TRACE(busy);
        {
            DiskGame d;
            TestGame& t = d.game;
            t.command("SAVE", {""});
            playOn(t);
            // Twenty moves fail and the next one works, which must fit into the time SAVE keeps
            // trying; the player sees an ordinary SAVE.
            d.calls.failNext(Call::Move, busy, 20);
            EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
            EXPECT_EQ(readBytes(savedPath(d)).substr(0, 4), " 12 ");
            EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
        }
        {
            DiskGame d;
            TestGame& t = d.game;
            t.command("SAVE", {""});
            playOn(t);
            d.calls.failEvery(Call::Move, busy);
            const auto start = Clock::now();
            // Both errors of the loop become 75, so one text serves for both.
            EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 9"));
            const auto waited = Clock::now() - start;
            // The lower bound shows that SAVE kept trying, the upper one that it gave up; the half
            // second above the nominal one leaves room for a slow machine.
            EXPECT_GE(waited, std::chrono::milliseconds(900));
            EXPECT_LT(waited, std::chrono::milliseconds(1500));
            EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
            EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
        }
        {
            DiskGame d;
            TestGame& t = d.game;
            t.command("SAVE", {""});
            playOn(t);
            d.calls.failEvery(Call::Move, busy);
            // The move keeps failing and the stop comes with the first try, so SAVE is caught
            // while waiting to try again.
            d.calls.stopAfter(Call::Move);
            const auto start = Clock::now();
            t.command("SAVE", {""});
            const auto waited = Clock::now() - start;
            stops::forget();
            EXPECT_EQ(t.ending(), Ending::Interrupted);
            // Well below the 900 milliseconds that a full wait takes at least, so this holds only
            // if the stop cuts the wait short.
            EXPECT_LT(waited, std::chrono::milliseconds(500));
            EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
            EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
        }
    }
}

TEST(WindowsLoad, ReadsNoMoreThanASavedGameCanHold) {
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    // Makes the file four times as long as the limit; its content does not matter, as it is read
    // here directly and not through LOAD.
    fs::resize_file(savedPath(d), 4 * WindowsFiles::kReadLimit);
    auto file = d.files.openForInput("VANTADAT");
    std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    while (const std::size_t count = file->read(buffer.data(), buffer.size())) total += count;
    // The limit holds for the file as a whole, not for one read: the counts are added up until a
    // read returns 0, which comes at the limit although the file goes on.
    EXPECT_EQ(total, WindowsFiles::kReadLimit);
}

}  // namespace
}  // namespace vantaris
