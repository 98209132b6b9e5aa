/*
 * Prints the failure message, then throws ProgramEnd, so control never returns to the caller.
 */
#include "core/ending.hpp"

#include "console/program_end.hpp"

namespace vantaris {

void endInFailure(Game& game) {
    game.console.printLine("YOU HAVE FAILED !!  TOUGH LUCK.");
    stopProgram();
}

}  // namespace vantaris
