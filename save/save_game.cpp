#include "save/save_game.hpp"

namespace vantaris {

// Not built yet: answer as if nothing happened.
void saveGame(Game& game) { game.console.printLine("NOTHING HAPPENS."); }
void loadGame(Game& game) { game.console.printLine("NOTHING HAPPENS."); }

}  // namespace vantaris
