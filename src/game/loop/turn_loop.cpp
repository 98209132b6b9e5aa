/*
 * Prepares the console and the world once, then repeats turns in a loop with no exit of its own.
 * Each turn shows the location, stores a typed line in the game state and hands it to the parser.
 * startUp has to run first, because it fills the tables and the current room.
 */
#include "loop/turn_loop.hpp"

#include "core/ending.hpp"
#include "core/location.hpp"
#include "loop/parser.hpp"
#include "world/loading.hpp"

namespace vantaris {

namespace {
constexpr int kPromptRow = kLastScrollRow;
}

void startGame(Game& game) {
    startUp(game);
    turnLoop(game);
}

void startUp(Game& game) {
    Console& console = game.console;
    console.setUpConsole();
    console.hideKeyLine();
    console.clearScreen();
    console.printLine("VANTARIS");
    console.printLine("INITIALIZING...PLEASE WAIT");
    loadWorld(game.state, game.stream, console);
    console.moveCursor(1, 1);
    newGameState(game.state);
}

void turnLoop(Game& game) {
    for (;;) playTurn(game);
}

void playTurn(Game& game) {
    showLocation(game);
    readCommand(game);
    parseCommand(game);
}

void readCommand(Game& game) {
    GameState& state = game.state;
    state.verbWord.clear();
    state.nounWord.clear();
    // A number left from the last turn would let runVerb accept an unknown verb.
    state.verbNumber = 0;
    state.nounObject = 0;
    game.console.moveCursor(kPromptRow, 1);
    state.commandLine = game.console.inputValue(kCommandPrompt);
}

void confirmQuit(Game& game) {
    const std::string answer = game.console.inputValue("DO YOU WANT TO QUIT");
    // An empty answer quits as well.
    if (!answer.empty() && answer.front() == 'N') return;
    endInFailure(game);
}

}  // namespace vantaris
