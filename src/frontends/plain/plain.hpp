#pragma once

#include <cstdio>

#include "common/game_end.hpp"
#include "common/transcript_file.hpp"
#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game with keys read from `in` and a transcript written to `out`,
// the saved game in `files`, and the same transcript appended to `log` if
// there is one. When `in` and `out` are terminals, the terminal shows the
// transcript as it is written and typed (plain/tty_line.hpp). Returns how
// the game ended: a failed output when the transcript could not be written
// (and why is said on standard error), or the termination signal held back
// that ended it (one that is not held back ends the process itself).
GameEnd runPlain(std::FILE* in, std::FILE* out, FileLayer& files, TranscriptFile* log = nullptr);

}  // namespace vantaris
