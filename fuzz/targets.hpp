#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets, each a whole run of the game's code on one input. A
// fault shows as a crash: a sanitizer's report, or a broken check (abort).
// Built for libFuzzer by fuzz/CMakeLists.txt, and with any compiler into the
// replay tool that the test run uses on the inputs kept in the tree.
namespace vantaris::fuzz {

// The input is the bytes typed into a whole game, files in memory.
int gameKeys(const std::uint8_t* data, std::size_t size);

// The input is a saved game and the bytes typed after LOAD: the first two
// bytes (little-endian) give the saved game's length, cut to what follows.
int savedThenPlay(const std::uint8_t* data, std::size_t size);

// The input is a saved game, loaded into a fresh game; one that loads must be
// sound and come back the same through SAVE and LOAD.
int savedReader(const std::uint8_t* data, std::size_t size);

// The input is a host and a command line (fuzz/command_line.cpp): the first
// byte says what the host is like (terminals, the transcript file, standard
// output), the second which keys plain mode gets, and the rest, cut at each
// NUL byte, are the arguments.
int commandLine(const std::uint8_t* data, std::size_t size);

}  // namespace vantaris::fuzz
