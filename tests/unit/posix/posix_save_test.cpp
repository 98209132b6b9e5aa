#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "posix/posix_files.hpp"
#include "support/disk_games.hpp"
#include "support/faulty_system_calls.hpp"
#include "support/saved_games.hpp"

// SAVE and LOAD through the file layer over a real folder: what the disk and
// the operating system can do to them.
namespace vantaris {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using testing::TestGame;

using DiskGame = DiskGameOn<PosixFiles, FaultySystemCalls>;

std::string savedPath(const DiskGame& d) { return d.savedPath(); }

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

// Each failing call, as expectFaultReportedAndHealed checks it.
using Call = FaultySystemCalls::Call;
using Fault = DiskFaultCase<Call, int>;

class DiskFault : public ::testing::TestWithParam<Fault> {};

TEST_P(DiskFault, IsReportedAndChangesNeitherTheGameNorTheSavedGame) {
    expectFaultReportedAndHealed<DiskGame>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SaveAndLoad, DiskFault,
    ::testing::Values(Fault{"SAVE", Call::AccessForWriting, EROFS, "Error 70  at pgm-ctr: 4"},   // write-protected
                      Fault{"SAVE", Call::AccessForWriting, EACCES, "Error 75  at pgm-ctr: 4"},  // read-only file
                      Fault{"SAVE", Call::Lstat, EIO, "Error 72  at pgm-ctr: 4"},
                      Fault{"SAVE", Call::Create, EACCES, "Error 75  at pgm-ctr: 5"},  // read-only folder
                      Fault{"SAVE", Call::Create, EMFILE, "Error 67  at pgm-ctr: 5"},
                      Fault{"SAVE", Call::Write, ENOSPC, "Error 61  at pgm-ctr: 6"},  // disk full
                      Fault{"SAVE", Call::Write, EIO, "Error 72  at pgm-ctr: 6"},
                      Fault{"SAVE", Call::Fsync, EIO, "Error 72  at pgm-ctr: 7"},  // between write and rename
                      Fault{"SAVE", Call::Close, ENOSPC, "Error 61  at pgm-ctr: 8"},
                      Fault{"SAVE", Call::Rename, EXDEV, "Error 57  at pgm-ctr: 9"},
                      Fault{"LOAD", Call::OpenToRead, EMFILE, "Error 67  at pgm-ctr: 1"},
                      Fault{"LOAD", Call::OpenToRead, EACCES, "Error 75  at pgm-ctr: 1"},
                      Fault{"LOAD", Call::Read, EIO, "Error 72  at pgm-ctr: 2"}));

// Anything else than a regular file is refused as a folder is, at once: a
// FIFO would otherwise keep LOAD waiting for a writer for ever.
TEST(Load, FromAnythingButARegularFileIsError75) {
    DiskGame d;
    TestGame& t = d.game;
    const Snapshot before = snapshot(t.state());
    ASSERT_EQ(::mkfifo(savedPath(d).c_str(), 0600), 0);
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 75  at pgm-ctr: 2"));
    fs::remove(savedPath(d));
    fs::create_symlink("/dev/zero", savedPath(d));
    EXPECT_EQ(t.command("LOAD", {""}), errorReport("Error 75  at pgm-ctr: 2"));
    EXPECT_EQ(snapshot(t.state()), before);
}

TEST(Load, ReadsNoMoreThanASavedGameCanHold) {
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    // A saved game followed by a gigabyte of nothing (a sparse file).
    ASSERT_EQ(::truncate(savedPath(d).c_str(), 1L << 30), 0);
    auto file = d.files.openForInput("VANTADAT");
    std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    while (const std::size_t count = file->read(buffer.data(), buffer.size())) total += count;
    EXPECT_EQ(total, PosixFiles::kReadLimit);

    playOn(t);
    EXPECT_EQ(t.command("LOAD", {""}), Lines{kReadyDisk});
    EXPECT_EQ(t.state().currentRoom, 1);
}

// A umask of its own for the test's files, restored after it.
class FileModeCreationMask {
public:
    explicit FileModeCreationMask(mode_t mask) : previous_(::umask(mask)) {}
    ~FileModeCreationMask() { ::umask(previous_); }
    FileModeCreationMask(const FileModeCreationMask&) = delete;
    FileModeCreationMask& operator=(const FileModeCreationMask&) = delete;

private:
    mode_t previous_;
};

mode_t permissionBits(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
}

TEST(Save, KeepsThePermissionBitsOfTheFileItReplaces) {
    const FileModeCreationMask mask(022);
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    EXPECT_EQ(permissionBits(savedPath(d)), 0644u);  // a new file: as the umask allows
    for (const mode_t mode : {0600u, 0640u, 0666u, 0604u}) {
        ASSERT_EQ(::chmod(savedPath(d).c_str(), mode), 0);
        EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
        EXPECT_EQ(permissionBits(savedPath(d)), mode) << std::oct << mode;
    }
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

// A link planted in a shared folder must not aim SAVE at another file.
TEST(Save, ReplacesASymbolicLinkAndNeverWritesThroughIt) {
    const FileModeCreationMask mask(022);
    DiskGame d;
    TestGame& t = d.game;
    const std::string target = d.folder.path() + "/precious";
    std::ofstream(target) << "KEEP ME";
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink(target, savedPath(d));
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    EXPECT_FALSE(fs::is_symlink(savedPath(d)));
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(permissionBits(savedPath(d)), 0644u);
    EXPECT_EQ(readBytes(target), "KEEP ME");
}

// Whatever a link named VANTADAT leads to, SAVE replaces the link itself and
// leaves what it leads to alone: a read-only file, a folder, nothing at all,
// the link itself.
TEST(Save, ReplacesASymbolicLinkWhereverItLeads) {
    const FileModeCreationMask mask(022);
    struct LinkCase {
        const char* leadsTo;
        std::string target;  // in the folder
        void (*make)(const std::string& path);
    };
    const std::vector<LinkCase> cases{
        {"a read-only file", "precious",
         [](const std::string& path) {
             std::ofstream(path) << "KEEP ME";
             ::chmod(path.c_str(), 0400);
         }},
        {"a folder", "folder", [](const std::string& path) { fs::create_directory(path); }},
        {"nothing", "missing", nullptr},
        {"itself", "VANTADAT", nullptr},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.leadsTo);
        DiskGame d;
        const std::string target = d.folder.path() + "/" + c.target;
        if (c.make) c.make(target);
        fs::create_symlink(target, savedPath(d));
        EXPECT_EQ(d.game.command("SAVE", {""}), Lines{kReadyDisk});
        EXPECT_FALSE(fs::is_symlink(savedPath(d)));
        EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
        EXPECT_EQ(permissionBits(savedPath(d)), 0644u);
        if (c.target == "precious") {
            EXPECT_EQ(readBytes(target), "KEEP ME");
            EXPECT_EQ(permissionBits(target), 0400u);
        }
        if (c.target == "folder") {
            EXPECT_TRUE(fs::is_empty(target));
        }
        Lines expected{"VANTADAT"};
        if (c.make) expected.push_back(c.target);
        Lines entries = folderEntries(d.folder.path());
        std::sort(entries.begin(), entries.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected);  // no temporary file left
    }
}

// Checking that the name may be written must not open what it names: a
// reader waiting on a FIFO would see a writer come and go.
TEST(Save, OverAFifoTouchesNoReaderOfIt) {
    DiskGame d;
    TestGame& t = d.game;
    ASSERT_EQ(::mkfifo(savedPath(d).c_str(), 0600), 0);
    const int reader = ::open(savedPath(d).c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(t.command("SAVE", {""}), Lines{kReadyDisk});
    pollfd waiting{reader, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "revents " << waiting.revents;
    ::close(reader);
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
}

// A signal held back by the program, as the terminal front end holds the
// stop signals back outside its wait for a key; taken away unhandled after.
class HeldSignal {
public:
    explicit HeldSignal(int signo) : signo_(signo) {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, signo_);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~HeldSignal() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, signo_);
        const timespec none{0, 0};
        while (sigtimedwait(&held, nullptr, &none) == signo_) {
        }
        sigprocmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldSignal(const HeldSignal&) = delete;
    HeldSignal& operator=(const HeldSignal&) = delete;

private:
    int signo_;
    sigset_t previous_{};
};

TEST(SaveAndLoad, AStopSignalThatCameEndsTheFileWork) {
    for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signo);
        DiskGame d;
        TestGame& t = d.game;
        t.command("SAVE", {""});
        playOn(t);
        const Snapshot before = snapshot(t.state());
        {
            const HeldSignal held(signo);
            std::raise(signo);
            t.command("LOAD", {""});
            EXPECT_EQ(t.ending(), Ending::Interrupted);
            EXPECT_EQ(snapshot(t.state()), before);
        }
        DiskGame d2;
        d2.game.command("SAVE", {""});
        playOn(d2.game);
        {
            const HeldSignal held(signo);
            std::raise(signo);
            d2.game.command("SAVE", {""});
            EXPECT_EQ(d2.game.ending(), Ending::Interrupted);
        }
        EXPECT_EQ(readBytes(savedPath(d2)), kStartFile);
        EXPECT_EQ(folderEntries(d2.folder.path()), Lines{"VANTADAT"});
    }
}

// A signal the program ignores (nohup) does not stop anything.
TEST(Save, AnIgnoredStopSignalChangesNothing) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &previous);
    DiskGame d;
    {
        const HeldSignal held(SIGHUP);
        std::raise(SIGHUP);
        EXPECT_EQ(d.game.command("SAVE", {""}), Lines{kReadyDisk});
        EXPECT_FALSE(d.game.ended());
    }
    sigaction(SIGHUP, &previous, nullptr);
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
}

// In plain mode nothing handles the stop signals: one that comes in the
// middle of SAVE ends the process with it, after the temporary file is gone.
// It comes after the check, the temporary file's creation, the write and the
// close: before the creation, the write, the flush and the rename.
TEST(SaveDeathTest, AStopSignalInTheMiddleLeavesNoTemporaryFile) {
    for (const Call call : {Call::AccessForWriting, Call::Create, Call::Write, Call::Close}) {
        DiskGame d;
        TestGame& t = d.game;
        t.command("SAVE", {""});
        playOn(t);
        d.calls.raiseAfter(call, SIGTERM);
        EXPECT_EXIT(
            {
                t.command("SAVE", {""});
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGTERM), "");
        EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
        EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
    }
}

// Under a file size limit the write fails, and SAVE reports a full disk
// instead of the process being killed by SIGXFSZ.
TEST(SaveDeathTest, PastTheFileSizeLimitIsError61) {
    DiskGame d;
    TestGame& t = d.game;
    t.command("SAVE", {""});
    playOn(t);
    const auto limitFileSize = [] {
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_EXIT(
        {
            limitFileSize();
            for (const std::string& line : t.command("SAVE", {""})) std::fprintf(stderr, "%s\n", line.c_str());
            std::_Exit(t.ended() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "Error 61  at pgm-ctr: 6");
    EXPECT_EQ(readBytes(savedPath(d)), kStartFile);
    EXPECT_EQ(folderEntries(d.folder.path()), Lines{"VANTADAT"});
}

}  // namespace
}  // namespace vantaris
