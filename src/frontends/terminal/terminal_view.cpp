/*
 * Folds the different codes that may arrive for one key into the game's single code, with no state
 * kept.
 */
#include "terminal/terminal_view.hpp"

#include "console/keys.hpp"

#define NCURSES_NOMACROS
#include <curses.h>

namespace vantaris {

int keyFromCurses(int code) {
    if (keys::isPrintable(code)) return code;
    switch (code) {
        // Backspace can arrive as a curses code or as either byte; all three become kBackspace.
        case KEY_BACKSPACE:
        case keys::kDeleteByte:
        case keys::kBackspace:
            return keys::kBackspace;
        case KEY_LEFT:
            return keys::kLeftArrow;
        case keys::kEscape:
            return keys::kEscape;
        case '\r':
        case '\n':
        case KEY_ENTER:
            return keys::kEnter;
        default:
            return keys::kOther;
    }
}

}  // namespace vantaris
