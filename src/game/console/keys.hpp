#pragma once

#include <optional>

namespace vantaris {

// Key codes delivered to the line editor. Character keys are their ASCII
// codes; the few editing keys that are not characters get codes above 255.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kLeftArrow = 0x104;
// Any other non-character key: the editor ignores it.
inline constexpr int kOther = 0x1ff;

// The byte most terminals send for the Backspace key; Ctrl-H (kBackspace)
// is the other.
inline constexpr int kDeleteByte = 127;

// The characters a player can type and the screen can show: ASCII 32 to 126.
constexpr bool isPrintable(int code) { return code >= 32 && code <= 126; }
}  // namespace keys

// Where keystrokes come from: a terminal, a pipe, or a test's script.
class KeySource {
public:
    virtual ~KeySource() = default;
    // The next key, waiting for it if need be; nothing once input has ended.
    virtual std::optional<int> nextKey() = 0;
};

}  // namespace vantaris
