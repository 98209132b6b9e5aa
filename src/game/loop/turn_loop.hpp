#pragma once

#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// The prompt of each command, before the editor's mark.
inline constexpr std::string_view kCommandPrompt = "YOUR ACTION";

// Start-up: title, loading, start values, then turns until the game ends.
[[noreturn]] void startGame(Game& game);
// The title, the loading of the world and the start values.
void startUp(Game& game);
[[noreturn]] void turnLoop(Game& game);
// One turn: the location, the prompt on row 24, the typed line, its answer.
void playTurn(Game& game);
// Clears the command fields and reads the typed line at the prompt on row 24.
void readCommand(Game& game);

// QUIT: ends the game unless the answer begins with N.
void confirmQuit(Game& game);

}  // namespace vantaris
