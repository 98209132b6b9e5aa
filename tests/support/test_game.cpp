/*
 * Plays a game in memory from scripted keys and hands back what it prints as transcript lines. The
 * constructor ties the console's screen to a row-checked transcript and starts the game; after
 * that each call queues keys, and collect() runs the game until the given step returns or the game
 * ends. All lines gather in lines_ for the game's whole life, so each call returns a copy of its
 * tail.
 */
#include "support/test_game.hpp"

#include <gtest/gtest.h>

#include "loop/parser.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris::testing {

void ScriptedKeys::type(std::string_view text) {
    // Without the cast, a byte above 0x7F would become a negative key where char is signed.
    for (char ch : text) keys_.push_back(static_cast<unsigned char>(ch));
}

void ScriptedKeys::typeLine(std::string_view line) {
    type(line);
    press(keys::kEnter);
}

std::optional<int> ScriptedKeys::nextKey() {
    if (keys_.empty()) return std::nullopt;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

TestGame::TestGame(FileLayer* files)
    : transcript_(
          console_.screen(), [this](std::string_view line) { lines_.emplace_back(line); },
          [this](std::string_view line, std::string_view row) {
              transcriptFaults_.push_back("line '" + std::string(line) + "' from row '" + std::string(row) + "'");
          }),
      game_(console_, files != nullptr ? *files : memoryFiles_) {
    // The listener is set before startUp() so that what start-up writes reaches the transcript
    // too.
    console_.screen().setListener(&transcript_);
    startUp(game_);
}

TestGame& TestGame::at(int room) {
    game_.state.currentRoom = room;
    return *this;
}

TestGame& TestGame::carrying(std::initializer_list<int> objects) {
    for (int object : objects) locationOf(game_.state, object) = CARRIED;
    return *this;
}

TestGame& TestGame::with(int object, int location) {
    locationOf(game_.state, object) = location;
    return *this;
}

template <typename Play>
std::vector<std::string> TestGame::collect(Play play) {
    // An index, because play() appends to lines_ and could invalidate an iterator.
    const std::size_t start = lines_.size();
    try {
        play();
    } catch (const ProgramEnd& end) {
        ending_ = end.how;
    }
    transcript_.finish();
    return {lines_.begin() + static_cast<std::ptrdiff_t>(start), lines_.end()};
}

std::vector<std::string> TestGame::command(std::string_view line, std::initializer_list<std::string_view> answers) {
    return command(line, std::vector<std::string_view>(answers));
}

std::vector<std::string> TestGame::command(std::string_view line, const std::vector<std::string_view>& answers) {
    keys_.typeLine(line);
    for (std::string_view answer : answers) keys_.typeLine(answer);
    // Stands if the game ends inside readCommand(), before the inner assignment is reached.
    std::size_t answerStart = lines_.size();
    collect([this, &answerStart] {
        readCommand(game_);
        answerStart = lines_.size();  // past the rows of the prompt and the typed command
        parseCommand(game_);
    });
    // An answer the command never asked for means the case is not what it seems.
    if (!ended() && !keys_.empty()) ADD_FAILURE() << "keys typed for \"" << line << "\" were left unread";
    return {lines_.begin() + static_cast<std::ptrdiff_t>(answerStart), lines_.end()};
}

std::vector<std::string> TestGame::turns(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) keys_.typeLine(line);
    return collect([this] {
        while (!keys_.empty()) playTurn(game_);
    });
}

std::string TestGame::row(int row) const {
    std::string text = console_.screen().rowText(row);
    // On a blank row the search gives npos, which plus 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace vantaris::testing
