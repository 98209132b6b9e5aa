/*
 * Supplies the POSIX wording for the help that options.cpp puts together. The two constants carry
 * their own line breaks and go in as they stand; the two functions return unbroken text that the
 * help wraps.
 */
#include <cstring>
#include <string>

#include "app/edition.hpp"
#include "common/exit_status.hpp"
#include "posix/termination_signals.hpp"
#include "save/save_game.hpp"

namespace vantaris {

const std::string_view kEditionDisplayHelp =
    "On a terminal the game draws its screen; when standard input or output is\n"
    "not a terminal, or with --plain, it writes the screen as lines of text.\n";

std::string editionSavedGameHelp() {
    return "Saved game: SAVE puts a new " + std::string(kSavedGame) +
           " in place of the old one, keeping its permission bits; a symbolic link of that name is itself "
           "replaced, never written through. LOAD reads only a regular file, or a link to one.";
}

std::string editionStopsHelp() {
    std::string names;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        if (i > 0) names.append(i + 1 == kTerminationSignals.size() ? " or " : ", ");
        // sigabbrev_np gives the name without its prefix (INT for SIGINT), and a null pointer for
        // a number it does not know, which append must not be given.
        names.append("SIG").append(sigabbrev_np(kTerminationSignals[i]));
    }
    return names + " stop the game with " + std::to_string(kSignalStatusBase) + " plus the signal's number.";
}

const std::string_view kEditionMoreHelp = "The manual page vantaris(6) says more.\n";

}  // namespace vantaris
