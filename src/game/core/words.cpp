/*
 * Prints the one fixed reply for input that cannot be resolved.
 */
#include "core/words.hpp"

namespace vantaris {

void notUnderstood(Game& game) { game.console.printLine("I'M NOT SURE I UNDERSTAND YOU FULLY...."); }

}  // namespace vantaris
