#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/saved_games.hpp"
#include "support/test_game.hpp"

// What the disk tests of every file layer share: a folder of their own, a
// game saving into it through calls a test can fail, and the check that a
// failed call is reported and leaves everything as it was.
namespace vantaris::testing {

// A new folder under the system's temporary folder, removed with all it
// holds when the folder goes, even what a test made read-only.
class TemporaryFolder {
public:
    TemporaryFolder() {
        namespace fs = std::filesystem;
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path path = fs::temp_directory_path() / ("vantaris-test-" + std::to_string(random()));
            if (fs::create_directory(path)) path_ = path.string();
        }
        if (path_.empty()) throw std::runtime_error("cannot create a temporary folder");
    }
    ~TemporaryFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const auto writable = [&ignored](const fs::path& path) {
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
        };
        writable(path_);
        for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            if (!entry.is_symlink(ignored)) writable(entry.path());
        }
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A test game whose saved games go to a temporary folder of its own, through
// a file layer `Files` making its calls through `Calls`, which a test can
// make fail.
template <class Files, class Calls>
struct DiskGameOn {
    TemporaryFolder folder;
    Calls calls;
    Files files{folder.path(), calls};
    TestGame game{&files};

    std::string savedPath() const { return (std::filesystem::path(folder.path()) / "VANTADAT").string(); }
};

// A call of the file layer failing with a system error, and what SAVE or
// LOAD then reports.
template <class Call, class Error>
struct DiskFaultCase {
    const char* command;
    Call call;
    Error systemError;
    const char* report;
};

template <class Call, class Error>
void PrintTo(const DiskFaultCase<Call, Error>& fault, std::ostream* out) {
    *out << fault.command << ": " << fault.report;
}

// A failing call of the file layer: SAVE or LOAD reports it at the step the
// call belongs to, the game goes on unchanged, the saved game stays as it
// was with nothing left beside it, and once the drive recovers saving works
// again.
template <class Disk, class Call, class Error>
void expectFaultReportedAndHealed(const DiskFaultCase<Call, Error>& fault) {
    Disk d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    playOn(t);
    const Snapshot before = snapshot(t.state());
    d.calls.failEvery(fault.call, fault.systemError);
    EXPECT_EQ(t.command(fault.command, {""}), errorReport(fault.report));
    EXPECT_FALSE(t.ended());
    EXPECT_EQ(snapshot(t.state()), before);
    EXPECT_FALSE(screenIsBlank(t));
    EXPECT_EQ(readBytes(d.savedPath()), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});

    d.calls.heal();
    t.command("SAVE", {""});
    EXPECT_EQ(readBytes(d.savedPath()).substr(0, 4), " 12 ");
}

}  // namespace vantaris::testing
