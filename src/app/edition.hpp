#pragma once

#include <string>
#include <string_view>

namespace vantaris {

// What the help says that differs between the POSIX and the Windows
// editions, each in the system's own file beside this one.

// How the game shows itself, after the help's first lines.
extern const std::string_view kEditionDisplayHelp;
// The saved game, as one paragraph (the help fills it).
std::string editionSavedGameHelp();
// How a stop from outside ends the game, the end of the exit statuses'
// paragraph.
std::string editionStopsHelp();
// Where to read more, the help's last lines.
extern const std::string_view kEditionMoreHelp;

}  // namespace vantaris
