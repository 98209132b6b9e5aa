#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace vantaris {

// What the program makes of the events a Windows console delivers: keys and
// the control events that ask it to stop. The codes are those of the Windows
// headers, written out so that the decisions build and are checked anywhere.
namespace console_codes {
// Virtual-key codes.
inline constexpr unsigned kBack = 0x08;
inline constexpr unsigned kReturn = 0x0D;
inline constexpr unsigned kShift = 0x10;
inline constexpr unsigned kControl = 0x11;
inline constexpr unsigned kMenu = 0x12;  // Alt
inline constexpr unsigned kCapital = 0x14;
inline constexpr unsigned kEscape = 0x1B;
inline constexpr unsigned kLeft = 0x25;
inline constexpr unsigned kLeftWindows = 0x5B;
inline constexpr unsigned kRightWindows = 0x5C;
inline constexpr unsigned kNumLock = 0x90;
inline constexpr unsigned kScrollLock = 0x91;
inline constexpr unsigned kLeftShift = 0xA0;  // up to kRightMenu, 0xA5
inline constexpr unsigned kRightMenu = 0xA5;
// Control events.
inline constexpr unsigned long kCtrlC = 0;
inline constexpr unsigned long kCtrlBreak = 1;
inline constexpr unsigned long kClose = 2;
inline constexpr unsigned long kLogoff = 5;
inline constexpr unsigned long kShutdown = 6;
}  // namespace console_codes

// A key event from the console's input: whether the key went down, its
// virtual-key code, the character it types (0 for none), and whether Alt
// was held without Ctrl.
struct ConsoleKey {
    bool down;
    unsigned virtualKey;
    char32_t character;
    bool altOnly = false;
};

// The game's key for a console key event; nothing for a key going up or a
// modifier alone (Shift, Ctrl, Alt, the lock keys, the Windows keys). Esc,
// Backspace, Enter and the left arrow are known by their virtual-key codes,
// whatever character they carry (some consoles give Esc and Left none);
// otherwise a character decodes as the same byte would from a pipe, and a
// key without one is kOther. Alt and a character is kOther: the console
// reports Alt as a modifier, so it is never taken for Esc and a key.
std::optional<int> keyFromConsole(const ConsoleKey& key);

// Plain mode's input from a console read key by key: each key as the bytes
// a POSIX terminal sends for it, so that the same decoding follows (the left
// arrow as ESC [ D). Ctrl-Z on a line with nothing typed on it (as far as the
// keys tell: what was typed and not taken back) ends the input, as it does
// for Windows programs that read lines.
class ConsoleKeyBytes {
public:
    // The bytes for one key event, empty for one the game ignores; nothing
    // once the input has ended.
    std::optional<std::string> bytesOf(const ConsoleKey& key);

private:
    std::size_t typed_ = 0;
};

// The POSIX signal numbers whose exit statuses a console's stop events end
// the game with, as a shell would report the like stop: Ctrl-C as SIGINT
// (130), Ctrl-Break as SIGQUIT (131), a closed console window, a log-off or
// a shut-down as SIGHUP (129).
inline constexpr int kInterruptNumber = 2;
inline constexpr int kBreakNumber = 3;
inline constexpr int kHangUpNumber = 1;

// The stop number for a control event; 0 for one that asks no stop.
int stopNumberOf(unsigned long controlEvent);

// The stops asked for while the program runs, shared by the control handler
// (which runs on a thread of its own) and the code that must look at them.
namespace stops {
// Notes the stop a control event asks for, the first one counting; returns
// its number, or 0 when the event asks no stop.
int note(unsigned long controlEvent);
// The first stop's number; 0 while none has come.
int arrived();
// Forgets every stop noted (for tests).
void forget();
// Held while a file is replaced: whatever ends the process at once on a
// stop takes it first, so that the replacement is completed or undone.
std::mutex& replacement();
}  // namespace stops

}  // namespace vantaris
