#pragma once

#include "common/screen_view.hpp"

namespace vantaris {

// The terminal front end's decisions, kept apart from the ncurses calls so
// they can be checked on their own.

// The game's key for a code read by ncurses with the keypad on: characters
// 32 to 126 as themselves, then Backspace, the left arrow, Esc and Enter in
// their usual forms, and kOther for everything else.
int keyFromCurses(int code);

}  // namespace vantaris
