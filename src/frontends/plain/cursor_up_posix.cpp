#include "plain/tty_line.hpp"

// Kept apart: the terminal description's header defines a macro for every
// capability name.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace vantaris {

std::string TtyLine::cursorUp(int out) {
    // The terminal front end may have read the description already, to learn
    // that the terminal cannot place its cursor; it is not read again.
    const bool readHere = cur_term == nullptr;
    int error = 0;
    if (readHere && setupterm(nullptr, out, &error) != OK) return {};
    const char* up = tigetstr("cuu1");
    std::string bytes;
    if (up != nullptr && up != reinterpret_cast<const char*>(-1)) {
        // Padding ("$<2>") is for terminals slower than any that is left.
        for (const char* at = up; *at != '\0'; ++at) {
            if (at[0] == '$' && at[1] == '<') {
                while (*at != '\0' && *at != '>') ++at;
                if (*at == '\0') break;
                continue;
            }
            bytes += *at;
        }
    }
    if (readHere) {
        del_curterm(cur_term);
        cur_term = nullptr;
    }
    return bytes;
}

}  // namespace vantaris
