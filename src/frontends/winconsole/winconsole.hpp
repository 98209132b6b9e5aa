#pragma once

#include <optional>

#include "common/transcript_file.hpp"
#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game in the Windows console of standard input and output, with
// the saved game in `files`. The 80x25 screen is written as a block of cells
// at the window's top left, the cursor placed where the game has it; a
// window smaller than 80x24, read at each wait, shows the terminal edition's
// notice instead. Keys are the console's key events, known by their
// virtual-key codes. With a `log`, the lines plain mode would write are
// appended to it as the game is played. Ctrl-C, Ctrl-Break and a closed
// window end the game (exit statuses 130, 131 and 129), the console's modes
// given back; every ending leaves the game's last rows on the window, the
// cursor below them. Returns the exit status (frontend/exit_status.hpp), or
// nothing, having drawn and read nothing, when standard input or output is
// not a console.
std::optional<int> runConsole(FileLayer& files, TranscriptFile* log = nullptr);

}  // namespace vantaris
