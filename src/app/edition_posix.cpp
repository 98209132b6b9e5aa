#include "app/edition.hpp"

namespace vantaris {

const std::string_view kEditionDisplayHelp =
    "On a terminal the game draws its screen; when standard input or output is\n"
    "not a terminal, or with --plain, it writes the screen as lines of text.\n";

const std::string_view kEditionHelp =
    "Saved game: SAVE puts a new VANTADAT in place of the old one, keeping its\n"
    "permission bits; a symbolic link of that name is itself replaced, never\n"
    "written through. LOAD reads only a regular file, or a link to one.\n"
    "\n"
    "Exit status: 0 when the game ends (QUIT, the end of the story, or the end of\n"
    "the input), 1 on an unexpected error, 2 for a wrong command line or a\n"
    "transcript file that cannot be opened or is the saved game, 74 when plain\n"
    "mode's output or the transcript file cannot be written (a broken pipe\n"
    "too); SIGINT, SIGTERM, SIGHUP or SIGQUIT stop the game with 128 plus the\n"
    "signal's number.\n"
    "\n"
    "The manual page vantaris(6) says more.\n";

}  // namespace vantaris
