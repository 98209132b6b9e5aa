#pragma once

#include <cstdio>

#include "common/transcript_file.hpp"
#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game with keys read from `in` and a transcript written to `out`,
// the saved game in `files`, and the same transcript appended to `log` if
// there is one. When `in` and `out` are terminals, the terminal shows the
// transcript as it is written and typed (plain/tty_line.hpp). Returns the
// process exit status: 0 for every ending of the game, 74 when the
// transcript could not be written (and why is said on standard error), 128
// plus the signal's number when a termination signal held back ended it (one
// that is not held back ends the process itself).
int runPlain(std::FILE* in, std::FILE* out, FileLayer& files, TranscriptFile* log = nullptr);

}  // namespace vantaris
