#pragma once

#include <string_view>

#include "core/game.hpp"

namespace vantaris {

// The name of the one saved game's file, in the game's folder.
inline constexpr std::string_view kSavedGame = "VANTADAT";

// SAVE and LOAD of the one saved game, VANTADAT in the game's folder (the
// current directory). A failed file operation is reported and ends the turn
// with the game and the saved game unchanged.
void saveGame(Game& game);
void loadGame(Game& game);

// The state's part that the saved game holds, written to kSavedGame in
// `files` as SAVE writes it, and read back as LOAD reads it: false, with the
// state unchanged, for a file SAVE never writes. A failed file operation
// throws FileError.
void writeSavedGame(const GameState& state, FileLayer& files);
bool readSavedGame(GameState& state, FileLayer& files);

}  // namespace vantaris
