#pragma once

#include <optional>

#include "common/transcript_file.hpp"
#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game on the terminal of standard input and output, drawn with
// ncurses at the terminal's real size, with the saved game in `files`. With a `log`,
// the lines plain mode would write are appended to it as the game is played.
// Ctrl-Z (SIGTSTP) gives the terminal back and stops the game until it is
// resumed. Returns the process exit status: 0 for every ending of the game,
// 128 plus the signal's number when SIGINT, SIGTERM, SIGHUP or SIGQUIT
// stopped it (frontend/exit_status.hpp). Returns nothing, having drawn and
// read nothing, when the terminal is unknown or cannot place its cursor
// (found out from the one reading of its terminal description); if a stop
// signal came meanwhile, its status. At each wait only the rows that changed
// are drawn again.
std::optional<int> runTerminal(FileLayer& files, TranscriptFile* log = nullptr);

}  // namespace vantaris
