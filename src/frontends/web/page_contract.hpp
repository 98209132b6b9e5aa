#pragma once

// What the module and the page (page.js) answer each other with, besides key
// codes. The page's copies are written into it from this file when the site
// is built.

namespace vantaris::page {

// What the page's key queue answers besides a key code.
inline constexpr int kNoKey = -1;
inline constexpr int kNewGame = -2;

// The page's answer to a read or a write of a file in its storage.
inline constexpr int kStored = 0;
inline constexpr int kMissing = 1;
inline constexpr int kFull = 2;
inline constexpr int kRefused = 3;

// As the terminal edition does, only the first 64 KiB of a stored file is
// read: far more than any saved game, and a huge item is then a damaged
// saved game rather than more than the module's memory can hold.
inline constexpr int kReadLimit = 64 * 1024;

}  // namespace vantaris::page
