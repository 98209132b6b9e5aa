#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "posix/posix_files.hpp"
#include "support/saved_games.hpp"

// SAVE and LOAD through the file layer over a real folder: what the disk and
// the operating system can do to them.
namespace vantaris {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using testing::TestGame;

// A new folder under the system's temporary directory, removed with all it
// holds when the folder goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "vantaris-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // A test may have taken away the right to write in it.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A test game whose saved games go to a temporary folder of its own.
struct DiskGame {
    TemporaryFolder folder;
    PosixFiles files{folder.path()};
    TestGame game{&files};
};

std::string savedPath(const DiskGame& d) { return d.folder.path() + "/VANTADAT"; }

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(Save, OnDiskWritesTheFileByteForByteAndNothingElse) {
    DiskGame d;
    TestGame& t = d.game;
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
    playOn(t);
    t.command("SAVE", {""});
    EXPECT_EQ(readBytes(savedPath(d)).substr(0, 4), " 12 ");
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

TEST(Load, OnDiskWithoutASavedGameReportsError53) {
    DiskGame d;
    EXPECT_EQ(d.game.command("LOAD", {""}), errorReport("Error 53  at pgm-ctr: 1"));
    EXPECT_TRUE(folderEntries(d.folder.path()).empty());
}

TEST(SaveAndLoad, AFolderNamedLikeTheFileIsError75) {
    DiskGame d;
    TestGame& t = d.game;
    fs::create_directory(savedPath(d));
    const Snapshot before = snapshot(t.state());
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 75  at pgm-ctr: 2"));
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_TRUE(fs::is_directory(savedPath(d)));
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

TEST(Save, IntoAFolderThatIsGoneIsError76) {
    DiskGame d;
    TestGame& t = d.game;
    fs::remove(d.folder.path());
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 76  at pgm-ctr: 5"));
    EXPECT_FALSE(fs::exists(d.folder.path()));
}

// Read-only folders and files refuse writing only to users without the
// power to override permissions; the fault cases below show the same path.
TEST(Save, IntoAReadOnlyFolderOrOverAReadOnlyFileIsError75) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the injected EACCES cases cover this";
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());

    fs::permissions(d.folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 5"));
    fs::permissions(d.folder.path(), fs::perms::owner_write, fs::perm_options::add);

    fs::permissions(savedPath(d), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(t.command("SAVE", {""}), errorReport("Error 75  at pgm-ctr: 4"));

    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

// A failing step of the file layer: SAVE or LOAD reports it, the game goes
// on unchanged, the saved game stays as it was with nothing left beside it,
// and once the drive recovers saving works again.
struct Fault {
    const char* command;
    PosixFiles::Step step;
    int systemError;
    const char* report;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.command << ": " << fault.report; }

class DiskFault : public ::testing::TestWithParam<Fault> {};

TEST_P(DiskFault, IsReportedAndChangesNeitherTheGameNorTheSavedGame) {
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());
    d.files.injectFault(PosixFiles::Fault{GetParam().step, GetParam().systemError});
    EXPECT_EQ(t.command(GetParam().command, {""}), errorReport(GetParam().report));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_FALSE(screenIsBlank(t));
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});

    d.files.injectFault(std::nullopt);
    t.command("SAVE", {""});
    EXPECT_EQ(readBytes(savedPath(d)).substr(0, 4), " 12 ");
}

using Step = PosixFiles::Step;

INSTANTIATE_TEST_SUITE_P(
    SaveAndLoad, DiskFault,
    ::testing::Values(Fault{"SAVE", Step::CheckExisting, EROFS, "Error 70  at pgm-ctr: 4"},     // write-protected
                      Fault{"SAVE", Step::CheckExisting, EACCES, "Error 75  at pgm-ctr: 4"},    // read-only file
                      Fault{"SAVE", Step::CreateTemporary, EACCES, "Error 75  at pgm-ctr: 5"},  // read-only folder
                      Fault{"SAVE", Step::CreateTemporary, EMFILE, "Error 67  at pgm-ctr: 5"},
                      Fault{"SAVE", Step::Write, ENOSPC, "Error 61  at pgm-ctr: 6"},  // disk full
                      Fault{"SAVE", Step::Write, EIO, "Error 72  at pgm-ctr: 6"},
                      Fault{"SAVE", Step::Flush, EIO, "Error 72  at pgm-ctr: 7"},  // between write and rename
                      Fault{"SAVE", Step::Close, ENOSPC, "Error 61  at pgm-ctr: 8"},
                      Fault{"SAVE", Step::Rename, EXDEV, "Error 57  at pgm-ctr: 9"},
                      Fault{"LOAD", Step::OpenForInput, EMFILE, "Error 67  at pgm-ctr: 1"},
                      Fault{"LOAD", Step::OpenForInput, EACCES, "Error 75  at pgm-ctr: 1"},
                      Fault{"LOAD", Step::Read, EIO, "Error 72  at pgm-ctr: 2"}));

}  // namespace
}  // namespace vantaris
