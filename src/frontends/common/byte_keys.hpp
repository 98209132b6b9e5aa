#pragma once

#include <functional>
#include <optional>

#include "console/keys.hpp"

namespace vantaris {

// On a keyboard the bytes of a key sequence come together: an ESC that this
// long passes without another byte is the Esc key alone. Every front end
// that reads a terminal waits this long.
inline constexpr int kEscapeDelayMilliseconds = 25;

// Decodes a stream of bytes (a pipe, a file) into keys: printable characters,
// 8 and 127 as Backspace, CR or LF as Enter (CR LF once), ESC alone as Esc.
// ESC 'O' with one final byte, and ESC '[' with any parameter and
// intermediate bytes (0x20-0x3F) up to a final byte (0x40-0x7E), are one key
// each: the left arrow for the final byte 'D' (whatever its modifiers),
// otherwise kOther. A byte that fits no sequence cuts it short (kOther) and is
// then decoded on its own. From a keyboard (with FollowsAtOnce), ESC and a
// printable byte right behind it are Alt and that key: one kOther.
class ByteKeySource : public KeySource {
public:
    // Returns the next byte, or -1 at the end of the input.
    using ByteReader = std::function<int()>;
    // Whether another byte follows at once. A keyboard sends a whole
    // sequence in one burst, so on a terminal an ESC with nothing right
    // behind it is the Esc key; without this, the next byte decides.
    using FollowsAtOnce = std::function<bool()>;
    explicit ByteKeySource(ByteReader read, FollowsAtOnce followsAtOnce = nullptr)
        : read_(std::move(read)), followsAtOnce_(std::move(followsAtOnce)) {}

    std::optional<int> nextKey() override;

private:
    int readByte();
    std::optional<int> decodeEscape();

    ByteReader read_;
    FollowsAtOnce followsAtOnce_;
    int pushedBack_ = -1;
    bool afterCarriageReturn_ = false;
};

}  // namespace vantaris
