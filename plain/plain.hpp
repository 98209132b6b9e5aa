#pragma once

#include <cstdio>

#include "console/file_layer.hpp"

namespace vantaris {

// Plays the game with keys read from `in` and a transcript written to `out`,
// the saved game in `files`. Returns the process exit status: 0 for every
// ending of the game.
int runPlain(std::FILE* in, std::FILE* out, FileLayer& files);

}  // namespace vantaris
