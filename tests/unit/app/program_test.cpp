/*
 * Checks what runProgram does around a game: when it waits for a key at the end, which exit status
 * it returns and when it refuses a transcript file. The scripted host plays nothing; it hands back
 * the game ends it was built with and records output, errors, prompts and whether plain play was
 * reached. A test passes the host to runProgram with the arguments and then reads those records,
 * which are not reset, so each run has a host of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "console/memory_files.hpp"

namespace vantaris {
namespace {

// A host whose front ends play no game: each ends at once as it is told.
class EndingHost : public Host {
public:
    EndingHost(bool onTerminal, std::optional<GameEnd> drawnEnd, GameEnd plainEnd)
        : onTerminal_(onTerminal), drawnEnd_(drawnEnd), plainEnd_(plainEnd) {}

    int writeOut(std::string_view text) override {
        out += text;
        return 0;
    }
    void writeError(std::string_view text) override { err += text; }
    bool savedGameNamed() override { return false; }
    bool isSavedGame(std::FILE*) override { return false; }
    void removeSavedGame() override {}
    // No transcript can be opened here, so a command line that names one stops before the game;
    // the last test relies on that. GuardHost overrides this to hand out a real stream.
    std::FILE* openTranscript(const std::string&, int& error) override {
        error = 2;
        return nullptr;
    }
    bool onTerminal() override { return onTerminal_; }
    FileLayer& files() override { return files_; }
    std::optional<GameEnd> runTerminal(TranscriptFile*) override { return drawnEnd_; }
    GameEnd runPlain(TranscriptFile*) override {
        ranPlain = true;
        return plainEnd_;
    }
    // Answers with the signal that ended the wait, 0 meaning that a key did. The prompt is copied
    // because a string_view does not own its text.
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
    std::optional<GameEnd> drawnEnd_;
    GameEnd plainEnd_;
    MemoryFiles files_;
};

struct WaitCase {
    const char* what;
    std::vector<std::string_view> args;
    bool onTerminal;
    std::optional<GameEnd> drawnEnd;  // nothing: the terminal cannot be drawn on
    GameEnd plainEnd;
    // 128 plus the signal's number after a stop by signal, 74 when output failed, otherwise 0.
    int status;
    bool waits;
};

TEST(WaitAtEnd, AKeyIsWaitedForOnATerminalOnceTheGameHasEndedOnItsOwn) {
    // The stops' numbers as POSIX gives them, and the Windows console's stops too.
    constexpr int kHangUp = 1;
    constexpr int kInterrupt = 2;
    constexpr int kTerminate = 15;
    const GameEnd over;
    const GameEnd closed{GameEnd::Reason::InputClosed};
    // Where the two ends differ, the status shows which front end was used. Ctrl-C has a plain end
    // of status 0, so 128 + 2 = 130 must come from the drawn end; in plain mode stopped, 128 + 15
    // = 143 must come from the plain end, past a drawn end that would give 0.
    const std::vector<WaitCase> cases{
        {"drawn game over", {"--wait-at-end"}, true, over, over, 0, true},
        {"shortened", {"--wait"}, true, over, over, 0, true},
        {"drawn input closed", {"--wait-at-end"}, true, closed, over, 0, true},
        {"plain mode on a terminal", {"--plain", "--wait-at-end"}, true, over, over, 0, true},
        {"a terminal that cannot be drawn on", {"--wait-at-end"}, true, std::nullopt, over, 0, true},
        {"Ctrl-C", {"--wait-at-end"}, true, GameEnd::bySignal(kInterrupt), over, 130, false},
        {"a closed window", {"--wait-at-end"}, true, GameEnd::bySignal(kHangUp), over, 129, false},
        {"plain mode stopped", {"--plain", "--wait-at-end"}, true, over, GameEnd::bySignal(kTerminate), 143, false},
        {"output that cannot be written",
         {"--plain", "--wait-at-end"},
         true,
         over,
         {GameEnd::Reason::OutputFailed},
         74,
         true},
        {"pipes", {"--wait-at-end"}, false, over, over, 0, false},
        {"without the option", {}, true, over, over, 0, false},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EndingHost host(c.onTerminal, c.drawnEnd, c.plainEnd);
        EXPECT_EQ(runProgram(c.args, host), c.status);
        // Comparing the whole list checks the wording and also that the program waits no more than
        // once.
        EXPECT_EQ(host.prompts,
                  c.waits ? std::vector<std::string>{"Press a key to close."} : std::vector<std::string>{});
        EXPECT_EQ(host.out, "");
        EXPECT_EQ(host.err, "");
    }
}

// A termination signal ends the wait, and the program with its status.
TEST(WaitAtEnd, ASignalWhileWaitingEndsTheProgramWithItsStatus) {
    for (const int signo : {1, 2, 3, 15}) {
        EndingHost host(true, GameEnd{}, GameEnd{});
        // The game itself ends normally, so a status such as 128 + 15 = 143 can come only from the
        // answer of waitForKey.
        host.signalWhileWaiting = signo;
        const std::vector<std::string_view> args{"--wait-at-end"};
        EXPECT_EQ(runProgram(args, host), 128 + signo);
        EXPECT_EQ(host.prompts.size(), 1u);
    }
}

// A host whose transcript opens as a file of its own, which is, or is not,
// the saved game's file; the saved game's name is taken, or free, before.
class GuardHost : public EndingHost {
public:
    // Off a terminal the game goes to runPlain, so ranPlain shows whether a game was started at
    // all.
    GuardHost(bool same, bool named) : EndingHost(false, std::nullopt, GameEnd{}), same_(same), named_(named) {}

    std::FILE* openTranscript(const std::string&, int&) override {
        opened = std::tmpfile();
        return opened;
    }
    bool savedGameNamed() override {
        // Opening can create the file, after which its name is taken either way, so the question
        // has to come first. A second call after the opening would turn this false again.
        askedBeforeOpening = opened == nullptr;
        return named_;
    }
    bool isSavedGame(std::FILE* file) override {
        EXPECT_EQ(file, opened);
        return same_;
    }
    void removeSavedGame() override { removed = true; }

    std::FILE* opened = nullptr;
    bool askedBeforeOpening = false;
    bool removed = false;

private:
    bool same_;
    bool named_;
};

TEST(TranscriptGuard, ATranscriptThatIsTheSavedGameIsRefusedAndWhatItCreatedRemoved) {
    struct GuardCase {
        const char* what;
        bool same;
        bool named;
        int status;
        bool removed;
    };
    // Only a file that the opening itself made is removed; a saved game that was there before must
    // outlive the refusal.
    for (const GuardCase& c :
         {GuardCase{"created by the opening", true, false, 2, true}, GuardCase{"there before", true, true, 2, false},
          GuardCase{"another file", false, false, 0, false}}) {
        SCOPED_TRACE(c.what);
        GuardHost host(c.same, c.named);
        const std::vector<std::string_view> args{"--transcript", "game.log"};
        EXPECT_EQ(runProgram(args, host), c.status);
        EXPECT_NE(host.opened, nullptr);
        EXPECT_TRUE(host.askedBeforeOpening);
        EXPECT_EQ(host.removed, c.removed);
        EXPECT_EQ(host.ranPlain, !c.same);
        EXPECT_EQ(host.err, c.same ? "vantaris: the transcript file 'game.log' is the saved game VANTADAT, which SAVE "
                                     "replaces\n"
                                   : "");
    }
}

TEST(WaitAtEnd, NoKeyIsWaitedForWhenNoGameWasPlayed) {
    // The first list spells out its type, and the other braced lists take theirs from it.
    for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--wait-at-end", "--help"},
                                                      {"--wait-at-end", "--transcript", "x"},
                                                      {"--wait-at-end=1"}}) {
        EndingHost host(true, GameEnd{}, GameEnd{});
        runProgram(args, host);
        EXPECT_TRUE(host.prompts.empty());
        EXPECT_FALSE(host.ranPlain);
    }
}

}  // namespace
}  // namespace vantaris
