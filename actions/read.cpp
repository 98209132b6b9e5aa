#include "actions/actions.hpp"

namespace vantaris {

// Not built yet: answers as if nothing happened.
void handleRead(Game& game) { game.console.printLine("NOTHING HAPPENS."); }

}  // namespace vantaris
