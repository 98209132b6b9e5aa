#pragma once

#include <array>
#include <csignal>

namespace vantaris {

// The signals that ask the program to stop. The front ends end the game on
// them (status 128 plus the signal's number) with the terminal restored, and
// the file layer lets none of them cut a replacement in half.
inline constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace vantaris
