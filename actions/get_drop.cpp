#include "actions/actions.hpp"

namespace vantaris {

// Not built yet: answers as if nothing happened.
void handleGet(Game& game) { game.console.printLine("NOTHING HAPPENS."); }
// Not built yet: answers as if nothing happened.
void handleDrop(Game& game) { game.console.printLine("NOTHING HAPPENS."); }

}  // namespace vantaris
