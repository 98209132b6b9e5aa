#pragma once

#include <cstdio>

namespace vantaris {

// Plays the game with keys read from `in` and a transcript written to `out`.
// Returns the process exit status.
int runPlain(std::FILE* in, std::FILE* out);

}  // namespace vantaris
