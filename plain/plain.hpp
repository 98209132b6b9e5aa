#pragma once

#include <cstdio>

#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game with keys read from `in` and a transcript written to `out`,
// the saved game in `files`. Returns the process exit status: 0 for every
// ending of the game, 74 when the transcript could not be written (and why
// is said on standard error).
int runPlain(std::FILE* in, std::FILE* out, FileLayer& files);

}  // namespace vantaris
