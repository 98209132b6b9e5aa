#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "frontend/posix_files.hpp"
#include "console/program_end.hpp"
#include "frontend/transcript.hpp"
#include "loop/game.hpp"

namespace vantaris::testing {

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

// A new folder under the system's temporary directory, removed with all it
// holds when the folder goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A game just after start-up, as the first prompt finds it, with everything
// it prints collected as transcript lines. Its files lie in a temporary folder
// of its own.
class TestGame {
public:
    TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Game& game() { return game_; }
    GameState& state() { return game_.state; }
    Console& console() { return console_; }
    Screen& screen() { return console_.screen(); }
    ScriptedKeys& keys() { return keys_; }
    PosixFiles& files() { return files_; }
    // The folder its saved games go to.
    const std::string& folder() const { return folder_.path(); }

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
    // The screen row as it stands, trailing blanks removed.
    std::string row(int row) const;

private:
    template <typename Play>
    std::vector<std::string> collect(Play play);

    ScriptedKeys keys_;
    Console console_{keys_};
    std::vector<std::string> lines_;
    Transcript transcript_;
    TemporaryFolder folder_;
    PosixFiles files_{folder_.path()};
    Game game_{console_, files_};
    std::optional<Ending> ending_;
};

}  // namespace vantaris::testing
