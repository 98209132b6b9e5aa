#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "common/exit_status.hpp"
#include "console/memory_files.hpp"
#include "plain/plain.hpp"
#include "posix/posix_files.hpp"
#include "support/faulty_system_calls.hpp"

// Plain mode on the descriptors it may be given: files, pipes that are
// slow or non-blocking, an output that cannot be written.
namespace vantaris {
namespace {

using namespace std::chrono_literals;

// Many turns, so that the transcript is far longer than a pipe holds.
std::string longGame() {
    std::string keys;
    for (int turn = 0; turn < 1500; ++turn) keys += "I\n";
    return keys + "QUIT\nY\n";
}

std::FILE* fileHolding(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

std::string readAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

void setNonBlocking(int descriptor) { ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK); }

struct Played {
    int status;
    std::string transcript;
};

// The game played from a file of keys to a file.
Played playedToFile(const std::string& keys) {
    MemoryFiles files;
    std::FILE* in = fileHolding(keys);
    std::FILE* out = std::tmpfile();
    const int status = exitStatus(runPlain(in, out, files));
    std::rewind(out);
    Played played{status, readAll(fileno(out))};
    std::fclose(in);
    std::fclose(out);
    return played;
}

TEST(PlainStreams, ANonBlockingOutputGetsTheWholeTranscript) {
    const Played expected = playedToFile(longGame());
    ASSERT_GT(expected.transcript.size(), 200000u);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    setNonBlocking(pipeEnds[1]);
    std::string transcript;
    std::thread reader([&] {
        std::this_thread::sleep_for(50ms);  // the pipe fills up first
        transcript = readAll(pipeEnds[0]);
    });
    MemoryFiles files;
    std::FILE* in = fileHolding(longGame());
    std::FILE* out = ::fdopen(pipeEnds[1], "w");
    EXPECT_EQ(exitStatus(runPlain(in, out, files)), kGameOverStatus);
    std::fclose(out);
    reader.join();
    ::close(pipeEnds[0]);
    std::fclose(in);
    // Compared whole, without printing a transcript of this length.
    EXPECT_EQ(transcript.size(), expected.transcript.size());
    EXPECT_TRUE(transcript == expected.transcript);
}

TEST(PlainStreams, ANonBlockingInputIsWaitedFor) {
    const std::string keys = "E\nI\nQUIT\nY\n";
    const Played expected = playedToFile(keys);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    setNonBlocking(pipeEnds[0]);
    std::thread typist([&] {
        // Keys come late, and in two goes.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(::write(pipeEnds[1], keys.data(), 4), 4);
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(::write(pipeEnds[1], keys.data() + 4, keys.size() - 4), static_cast<ssize_t>(keys.size() - 4));
        ::close(pipeEnds[1]);
    });
    MemoryFiles files;
    std::FILE* in = ::fdopen(pipeEnds[0], "r");
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(exitStatus(runPlain(in, out, files)), kGameOverStatus);
    typist.join();
    std::rewind(out);
    EXPECT_EQ(readAll(fileno(out)), expected.transcript);
    std::fclose(in);
    std::fclose(out);
}

TEST(PlainStreams, AnOutputThatCannotBeWrittenIsSaidAndExits74) {
    for (const std::string& keys : {std::string("QUIT\nY\n"), longGame(), std::string()}) {
        MemoryFiles files;
        std::FILE* in = fileHolding(keys);
        std::FILE* out = std::fopen("/dev/full", "w");
        ASSERT_NE(out, nullptr);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runPlain(in, out, files), GameEnd{GameEnd::Reason::OutputFailed});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "vantaris: cannot write the transcript: No space left on device\n");
        std::fclose(out);
        std::fclose(in);
    }
}

// SIGTERM held back from the start, as a parent may leave it: it ends the
// game at the next wait for a key, or in the middle of SAVE, with 143 and no
// word, as it does on the drawn screen; nothing is saved.
TEST(PlainStreams, AStopSignalHeldBackEndsTheGameWithItsStatus) {
    namespace fs = std::filesystem;
    sigset_t term, before;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, &before);
    std::string folder = (fs::temp_directory_path() / "vantaris-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    for (const bool duringSave : {false, true}) {
        SCOPED_TRACE(duringSave ? "during SAVE" : "before the first key");
        testing::FaultySystemCalls calls;
        PosixFiles files(folder, calls);
        if (duringSave) {
            calls.raiseAfter(testing::FaultySystemCalls::Call::Lstat, SIGTERM);  // before the temporary file
        } else {
            std::raise(SIGTERM);
        }
        std::FILE* in = fileHolding("SAVE\n\nQUIT\nY\n");
        std::FILE* out = std::tmpfile();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runPlain(in, out, files), GameEnd::bySignal(SIGTERM));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(fs::is_empty(folder));
        std::fclose(out);
        std::fclose(in);
        int taken = 0;
        EXPECT_EQ(sigwait(&term, &taken), 0);
    }
    fs::remove_all(folder);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
}  // namespace vantaris
