#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "console/memory_files.hpp"

namespace vantaris {
namespace {

// A host whose front ends play no game: each ends at once with the status
// it is given.
class EndingHost : public Host {
public:
    EndingHost(bool onTerminal, std::optional<int> drawnStatus, int plainStatus)
        : onTerminal_(onTerminal), drawnStatus_(drawnStatus), plainStatus_(plainStatus) {}

    int writeOut(std::string_view text) override {
        out += text;
        return 0;
    }
    void writeError(std::string_view text) override { err += text; }
    bool isSavedGame(const std::string&) override { return false; }
    std::FILE* openTranscript(const std::string&, int& error) override {
        error = 2;
        return nullptr;
    }
    bool onTerminal() override { return onTerminal_; }
    FileLayer& files() override { return files_; }
    std::optional<int> runTerminal(TranscriptFile*) override { return drawnStatus_; }
    int runPlain(TranscriptFile*) override {
        ranPlain = true;
        return plainStatus_;
    }
    int waitForKey(std::string_view prompt) override {
        prompts.emplace_back(prompt);
        return signalWhileWaiting;
    }

    std::string out;
    std::string err;
    bool ranPlain = false;
    std::vector<std::string> prompts;
    int signalWhileWaiting = 0;

private:
    bool onTerminal_;
    std::optional<int> drawnStatus_;
    int plainStatus_;
    MemoryFiles files_;
};

struct WaitCase {
    const char* what;
    std::vector<std::string_view> args;
    bool onTerminal;
    std::optional<int> drawnStatus;  // nothing: the terminal cannot be drawn on
    int plainStatus;
    int status;
    bool waits;
};

TEST(WaitAtEnd, AKeyIsWaitedForOnATerminalOnceTheGameHasEndedOnItsOwn) {
    const std::vector<WaitCase> cases{
        {"drawn game over", {"--wait-at-end"}, true, 0, 0, 0, true},
        {"shortened", {"--wait"}, true, 0, 0, 0, true},
        {"plain mode on a terminal", {"--plain", "--wait-at-end"}, true, 0, 0, 0, true},
        {"a terminal that cannot be drawn on", {"--wait-at-end"}, true, std::nullopt, 0, 0, true},
        {"Ctrl-C", {"--wait-at-end"}, true, 130, 0, 130, false},
        {"a closed window", {"--wait-at-end"}, true, 129, 0, 129, false},
        {"plain mode stopped", {"--plain", "--wait-at-end"}, true, 0, 143, 143, false},
        {"output that cannot be written", {"--plain", "--wait-at-end"}, true, 0, 74, 74, true},
        {"pipes", {"--wait-at-end"}, false, 0, 0, 0, false},
        {"without the option", {}, true, 0, 0, 0, false},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EndingHost host(c.onTerminal, c.drawnStatus, c.plainStatus);
        EXPECT_EQ(runProgram(c.args, host), c.status);
        EXPECT_EQ(host.prompts,
                  c.waits ? std::vector<std::string>{"Press a key to close."} : std::vector<std::string>{});
        EXPECT_EQ(host.out, "");
        EXPECT_EQ(host.err, "");
    }
}

// A termination signal ends the wait, and the program with its status.
TEST(WaitAtEnd, ASignalWhileWaitingEndsTheProgramWithItsStatus) {
    for (const int signo : {1, 2, 3, 15}) {
        EndingHost host(true, 0, 0);
        host.signalWhileWaiting = signo;
        const std::vector<std::string_view> args{"--wait-at-end"};
        EXPECT_EQ(runProgram(args, host), 128 + signo);
        EXPECT_EQ(host.prompts.size(), 1u);
    }
}

TEST(WaitAtEnd, NoKeyIsWaitedForWhenNoGameWasPlayed) {
    for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--wait-at-end", "--help"},
                                                      {"--wait-at-end", "--transcript", "x"},
                                                      {"--wait-at-end=1"}}) {
        EndingHost host(true, 0, 0);
        runProgram(args, host);
        EXPECT_TRUE(host.prompts.empty());
        EXPECT_FALSE(host.ranPlain);
    }
}

}  // namespace
}  // namespace vantaris
