/*
 * Sorts a typed line by its number of blanks: none means a one-word command, one means a verb and
 * a noun, and more are refused. The words and the numbers found for them are left in the game
 * state, where moveByCompass, for one, picks up the verb word. A verb handler runs only after both
 * a known verb and a present object have been found. That test relies on readCommand having set
 * the verb number to 0 beforehand.
 */
#include "loop/parser.hpp"

#include <array>
#include <string_view>

#include "actions/actions.hpp"
#include "core/location.hpp"
#include "core/words.hpp"
#include "loop/compass.hpp"
#include "loop/turn_loop.hpp"
#include "save/save_game.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

using Command = void (*)(Game&);

struct SpecialWord {
    std::string_view word;
    Command action;
};

// One-word commands, tested in this order.
constexpr std::array kSpecialWords{std::to_array<SpecialWord>({
    {"QUIT", confirmQuit},
    {"I", showInventory},
    {"INVE", showInventory},
    {"SAVE", saveGame},
    {"LOAD", loadGame},
    {"N", moveByCompass},
    {"S", moveByCompass},
    {"E", moveByCompass},
    {"W", moveByCompass},
})};

struct VerbHandler {
    std::string_view verbWord;
    Command handle;
};

// Verb handlers by verb number 1 to 9, each beside its verb word.
constexpr std::array kHandlers{std::to_array<VerbHandler>({
    {"", nullptr},
    {"GO", handleGo},
    {"GET", handleGet},
    {"DROP", handleDrop},
    {"READ", handleRead},
    {"EXAM", handleExam},
    {"OPEN", handleOpen},
    {"PUSH", handlePush},
    {"TURN", handleTurn},
    {"PUT", handlePut},
})};
static_assert(kHandlers.size() == kVerbCount + 1, "one handler for every verb number");
// runVerb uses the verb number as an index into the handlers, so two swapped rows would run the
// wrong action. Entry 0 is never called, because verb number 0 returns first.
static_assert(
    [] {
        for (int verb = 1; verb <= kVerbCount; ++verb) {
            if (kHandlers[verb].verbWord != kVerbWords[verb]) return false;
        }
        return true;
    }(),
    "the handlers are in the order of the verb words");

void runOneWordCommand(Game& game) {
    GameState& state = game.state;
    state.verbWord = significantPart(state.commandLine);
    for (const SpecialWord& special : kSpecialWords) {
        if (state.verbWord == special.word) {
            special.action(game);
            return;
        }
    }
    notUnderstood(game);
}

void runVerb(Game& game, std::size_t blank) {
    GameState& state = game.state;
    const std::string_view line = state.commandLine;
    state.verbWord = significantPart(line.substr(0, blank));
    // For "GO " the blank is at 2 and the size is 3, so substr(3) gives an empty noun, which
    // matches no object key.
    state.nounWord = significantPart(line.substr(blank + 1));
    // Must come before the search, since LOOK is not a verb word: LOOK SINK becomes EXAM SINK,
    // verb 5.
    if (state.verbWord == "LOOK") state.verbWord = "EXAM";
    for (int verb = 1; verb <= kVerbCount; ++verb) {
        if (state.verbWord == state.verbWords[verb]) {
            state.verbNumber = verb;
            break;
        }
    }
    if (state.verbNumber == 0) return notUnderstood(game);
    state.nounObject = findPresentObject(state, state.nounWord);
    if (state.nounObject == 0) return notUnderstood(game);
    kHandlers[state.verbNumber].handle(game);
}

}  // namespace

void parseCommand(Game& game) {
    const std::string& line = game.state.commandLine;
    int blankCount = 0;
    std::size_t lastBlank = 0;
    for (std::size_t position = 0; position < line.size(); ++position) {
        if (line[position] == ' ') {
            ++blankCount;
            lastBlank = position;
        }
    }
    // A doubled blank between the words, or one after the noun, also ends here.
    if (blankCount > 1) return notUnderstood(game);
    if (blankCount == 0) return runOneWordCommand(game);
    runVerb(game, lastBlank);
}

}  // namespace vantaris
