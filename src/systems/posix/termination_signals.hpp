#pragma once

#include <array>
#include <csignal>

namespace vantaris {

// The signals that ask the program to terminate (SIGTSTP, which suspends it,
// is not one of them). The front ends end the game on
// them (status 128 plus the signal's number) with the terminal restored, and
// the file layer lets none of them cut a replacement in half.
inline constexpr std::array kTerminationSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace vantaris
