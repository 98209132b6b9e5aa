#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "common/exit_status.hpp"
#include "common/game_session.hpp"
#include "console/memory_files.hpp"
#include "save/save_game.hpp"
#include "support/faulty_files.hpp"
#include "support/test_game.hpp"

namespace vantaris {
namespace {

using Reason = GameEnd::Reason;

// Typed keys, then a stop from the front end once they run out, if one is given.
class StoppingKeys : public KeySource {
public:
    StoppingKeys(std::string_view typed, std::function<void()> stop) : stop_(std::move(stop)) {
        for (char ch : typed) {
            if (ch == '\n') {
                keys_.press(keys::kEnter);
            } else {
                keys_.type(std::string_view(&ch, 1));
            }
        }
    }
    std::optional<int> nextKey() override {
        if (keys_.empty() && stop_) stop_();
        return keys_.nextKey();
    }

private:
    testing::ScriptedKeys keys_;
    std::function<void()> stop_;
};

// A file layer that the system stopped in the middle of SAVE, as the disk
// layers do when a termination signal comes, without saying which.
class StoppedFiles : public MemoryFiles {
public:
    void replaceFile(std::string_view, std::string_view) override { throw ProgramEnd{Ending::Interrupted}; }
};

struct EndCase {
    const char* what;
    const char* typed;
    std::function<void()> stop;
    int arrivedSignal;  // what the front end says came, asked only after a file layer's stop
    GameEnd end;
    int status;
};

TEST(GameSession, TheResultSaysWhyTheGameEndedAndGivesTheExitStatus) {
    const std::vector<EndCase> cases{
        {"QUIT", "QUIT\nY\n", {}, SIGTERM, {Reason::Stopped}, 0},
        {"the input ran out", "I\n", {}, SIGTERM, {Reason::InputClosed}, 0},
        {"a signal at the wait", "I\n", [] { stopGame(GameEnd::bySignal(SIGINT)); }, SIGTERM, GameEnd::bySignal(SIGINT),
         130},
        {"a broken output", "", [] { stopGame({Reason::OutputFailed}); }, 0, {Reason::OutputFailed}, 74},
        {"a new game", "I\n", [] { stopGame({Reason::NewGame}); }, 0, {Reason::NewGame}, 0},
        {"a signal during SAVE", "SAVE\n\n", {}, SIGTERM, GameEnd::bySignal(SIGTERM), 143},
        {"SAVE stopped, no signal known", "SAVE\n\n", {}, 0, {Reason::Stopped}, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoppingKeys keys(c.typed, c.stop);
        StoppedFiles files;
        GameSession game(keys, nullptr);
        const GameEnd end = game.play(files, nullptr, [&c] { return c.arrivedSignal; });
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(exitStatus(end), c.status);
    }
}

// With a transcript file, the front end's own listener hears the screen
// first, the file has every line written out by each wait, and the row in
// progress once the game has ended.
TEST(GameSession, TheTranscriptFileIsWrittenOutAtEveryWaitAndFinishedAtTheEnd) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    TranscriptFile log(file);
    std::string writtenByFirstWait;
    int waits = 0;
    StoppingKeys keys("I\n", {});
    class Peek : public KeySource {
    public:
        Peek(KeySource& keys, std::function<void()> before) : keys_(keys), before_(std::move(before)) {}
        std::optional<int> nextKey() override {
            before_();
            return keys_.nextKey();
        }

    private:
        KeySource& keys_;
        std::function<void()> before_;
    } peeking(keys, [&] {
        if (++waits != 1) return;
        std::fflush(file);
        std::rewind(file);
        char buffer[4096];
        writtenByFirstWait.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fseek(file, 0, SEEK_END);
    });
    std::string heard;
    class Heard : public ScreenListener {
    public:
        explicit Heard(std::string& text) : text_(text) {}
        void written(int, char ch) override { text_ += ch; }
        void lineEnded() override { text_ += '\n'; }
        void rowChanged() override {}

    private:
        std::string& text_;
    } shown(heard);
    MemoryFiles files;
    GameSession game(peeking, &log);
    EXPECT_EQ(game.play(files, &shown, {}), GameEnd{Reason::InputClosed});
    EXPECT_NE(writtenByFirstWait.find("VANTARIS"), std::string::npos) << writtenByFirstWait;
    std::rewind(file);
    char buffer[16384];
    const std::string all(buffer, std::fread(buffer, 1, sizeof buffer, file));
    // The prompt of the last wait is the row in progress, finished at the end.
    EXPECT_EQ(all.substr(all.size() - 13), "YOUR ACTION?\n");
    EXPECT_NE(heard.find("YOUR ACTION? I"), std::string::npos);
    EXPECT_EQ(log.error(), 0);
    std::fclose(file);
}

}  // namespace
}  // namespace vantaris
