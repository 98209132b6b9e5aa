#pragma once

#include <windows.h>

#include "windows/console_events.hpp"

namespace vantaris {

// A key event of the console's input as windows/console_events.hpp takes it.
inline ConsoleKey consoleKeyOf(const KEY_EVENT_RECORD& event) {
    constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
    constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
    // AltGr, which types characters on many keyboards, comes as Ctrl and Alt.
    const bool altOnly = (event.dwControlKeyState & kAlt) != 0 && (event.dwControlKeyState & kCtrl) == 0;
    return {event.bKeyDown != 0, event.wVirtualKeyCode, event.uChar.UnicodeChar, altOnly};
}

}  // namespace vantaris
