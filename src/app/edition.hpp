#pragma once

#include <string_view>

namespace vantaris {

// What the help says that differs between the POSIX and the Windows
// editions, each in the system's own file beside this one.

// How the game shows itself, after the help's first lines.
extern const std::string_view kEditionDisplayHelp;
// The saved game, the exit statuses and where to read more, after the
// how-to-play text.
extern const std::string_view kEditionHelp;

}  // namespace vantaris
