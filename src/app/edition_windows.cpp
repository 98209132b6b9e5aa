#include "app/edition.hpp"

namespace vantaris {

const std::string_view kEditionDisplayHelp =
    "In a console the game draws its screen; when standard input or output is\n"
    "not a console, or with --plain, it writes the screen as lines of text. In\n"
    "plain mode on a console, Ctrl-Z at the start of a line ends the input.\n";

const std::string_view kEditionHelp =
    "Saved game: SAVE puts a new VANTADAT in place of the old one; a read-only\n"
    "one is refused, and a symbolic link of that name is itself replaced, never\n"
    "written through. LOAD reads only a file on a disk.\n"
    "\n"
    "Exit status: 0 when the game ends (QUIT, the end of the story, or the end of\n"
    "the input), 1 on an unexpected error, 2 for a wrong command line or a\n"
    "transcript file that cannot be opened or is the saved game, 74 when plain\n"
    "mode's output or the transcript file cannot be written (a broken pipe\n"
    "too); Ctrl-C stops the game with 130, Ctrl-Break with 131 and closing the\n"
    "console window with 129.\n"
    "\n"
    "README.txt and HOW-TO-PLAY.txt beside the program say more.\n";

}  // namespace vantaris
