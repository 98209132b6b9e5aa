// Verbs not built yet answer as if nothing happened, so the core can be
// played and tested on its own. Each moves to its own file when it is built.
#include "actions/actions.hpp"
#include "save/save_game.hpp"

namespace vantaris {

namespace {
void notYet(Game& game) { game.console.printLine("NOTHING HAPPENS."); }
}  // namespace

void handleGo(Game& game) { notYet(game); }
void handleGet(Game& game) { notYet(game); }
void handleDrop(Game& game) { notYet(game); }
void handleRead(Game& game) { notYet(game); }
void handleExam(Game& game) { notYet(game); }
void handleOpen(Game& game) { notYet(game); }
void handlePush(Game& game) { notYet(game); }
void handleTurn(Game& game) { notYet(game); }
void handlePut(Game& game) { notYet(game); }
void saveGame(Game& game) { notYet(game); }
void loadGame(Game& game) { notYet(game); }

}  // namespace vantaris
