#include "actions/actions.hpp"

namespace vantaris {

// Not built yet: answers as if nothing happened.
void handleOpen(Game& game) { game.console.printLine("NOTHING HAPPENS."); }

}  // namespace vantaris
