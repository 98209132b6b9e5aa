#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/memory_files.hpp"
#include "console/program_end.hpp"
#include "core/game.hpp"
#include "support/row_checked_transcript.hpp"

namespace vantaris::testing {

// What a test expects printed, one transcript line each.
using Lines = std::vector<std::string>;

// Two answers that many cases expect: the failure ending's line, and the
// answer to a command that is not understood.
inline const std::string kFailed = "YOU HAVE FAILED !!  TOUGH LUCK.";
inline const std::string kNotUnderstood = "I'M NOT SURE I UNDERSTAND YOU FULLY....";
// The line under the location block.
inline const std::string kDashes(77, '-');

// Keys typed by a test; once they run out, input has ended.
class ScriptedKeys : public KeySource {
public:
    void type(std::string_view text);
    void typeLine(std::string_view line);
    void press(int key) { keys_.push_back(key); }
    std::optional<int> nextKey() override;
    bool empty() const { return keys_.empty(); }

private:
    std::deque<int> keys_;
};

// A game just after start-up, as the first prompt finds it, with everything
// it prints collected as transcript lines. Its files are kept in memory,
// unless it is given a file layer of its own.
class TestGame {
public:
    explicit TestGame(FileLayer* files = nullptr);
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Game& game() { return game_; }
    GameState& state() { return game_.state; }
    Console& console() { return console_; }
    Screen& screen() { return console_.screen(); }
    ScriptedKeys& keys() { return keys_; }
    // The in-memory files, when it was not given others.
    MemoryFiles& files() { return memoryFiles_; }

    // Puts the player somewhere, and objects where a case needs them.
    TestGame& at(int room);
    TestGame& carrying(std::initializer_list<int> objects);
    TestGame& with(int object, int location);

    // Types `line` at the prompt, and `answers` to the questions it asks;
    // returns what was printed after the prompt's own line.
    std::vector<std::string> command(std::string_view line, std::initializer_list<std::string_view> answers = {});
    // The same, with the answers held in a table of cases.
    std::vector<std::string> command(std::string_view line, const std::vector<std::string_view>& answers);
    // Plays whole turns, location display included, for each typed line.
    std::vector<std::string> turns(std::initializer_list<std::string_view> lines);

    // How the game ended, if the last command ended it.
    std::optional<Ending> ending() const { return ending_; }
    bool ended() const { return ending_.has_value(); }

    // Every transcript line since the game started.
    const std::vector<std::string>& transcript() const { return lines_; }
    // Each transcript line that differs from the screen row it came from,
    // with that row.
    const std::vector<std::string>& transcriptFaults() const { return transcriptFaults_; }
    // The screen row as it stands, trailing blanks removed.
    std::string row(int row) const;

private:
    template <typename Play>
    std::vector<std::string> collect(Play play);

    ScriptedKeys keys_;
    Console console_{keys_};
    std::vector<std::string> lines_;
    std::vector<std::string> transcriptFaults_;
    RowCheckedTranscript transcript_;
    MemoryFiles memoryFiles_;
    Game game_;
    std::optional<Ending> ending_;
};

}  // namespace vantaris::testing
