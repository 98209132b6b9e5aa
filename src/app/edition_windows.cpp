/*
 * Supplies the Windows wording for the help that options.cpp puts together, with finished exit
 * statuses for each way of stopping from outside.
 */
#include <string>

#include "app/edition.hpp"
#include "common/exit_status.hpp"
#include "save/save_game.hpp"
#include "windows/console_events.hpp"

namespace vantaris {

// Goes into the help without being wrapped, so the line breaks here are final and each line has to
// fit the help's width by itself.
const std::string_view kEditionDisplayHelp =
    "In a console the game draws its screen; when standard input or output is\n"
    "not a console, or with --plain, it writes the screen as lines of text. In\n"
    "plain mode on a console, Ctrl-Z at the start of a line ends the input.\n";

std::string editionSavedGameHelp() {
    return "Saved game: SAVE puts a new " + std::string(kSavedGame) +
           " in place of the old one; a read-only one is refused, and a symbolic link of that name is itself "
           "replaced, never written through. LOAD reads only a file on a disk.";
}

std::string editionStopsHelp() {
    // Adds before converting, so the reader sees the finished status and not a sum to work out.
    const auto status = [](int number) { return std::to_string(kSignalStatusBase + number); };
    return "Ctrl-C stops the game with " + status(kInterruptNumber) + ", Ctrl-Break with " + status(kBreakNumber) +
           " and closing the console window with " + status(kHangUpNumber) + ".";
}

const std::string_view kEditionMoreHelp = "README.txt and HOW-TO-PLAY.txt beside the program say more.\n";

}  // namespace vantaris
