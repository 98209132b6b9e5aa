#pragma once

#include <functional>
#include <optional>

#include "console/keys.hpp"

namespace vantaris {

// On a keyboard the bytes of a key sequence come together: an ESC that this
// long passes without another byte is the Esc key alone. Every front end
// that reads a terminal waits this long.
inline constexpr int kEscapeDelayMilliseconds = 25;

// What a reader of "the next byte, if one comes now" gives besides bytes.
inline constexpr int kEndOfInput = -1;
inline constexpr int kNothingNow = -2;

// The final byte of ESC O: any byte at all, or only 0x40-0x7E (another byte
// is then not part of the key and is given back).
enum class Ss3Final { AnyByte, FinalBytesOnly };

// What an ESC and the bytes that follow it decode to: the key (nothing when
// the input ends inside a sequence), and a byte read that is not part of it
// and is to be decoded next (kEndOfInput for none).
struct EscapeKey {
    std::optional<int> key;
    int givenBack = kEndOfInput;
};

// Decodes what follows an ESC. `now` gives the next byte if one comes now,
// kNothingNow if none does, kEndOfInput at the end of the input; from a pipe
// the next byte always decides, so it never gives kNothingNow.
// - Nothing now: the Esc key.
// - ESC '[' with parameter and intermediate bytes (0x20-0x3F) up to a final
//   byte (0x40-0x7E), or ESC 'O' and its final byte: one key, the left arrow
//   for the final byte 'D' (whatever its modifiers), otherwise kOther. A
//   byte that fits no sequence cuts it short (kOther) and is given back.
// - ESC '[' or ESC 'O' with nothing now behind it: Esc, and the '[' or 'O'
//   given back, so that it is typed.
// - ESC and any other byte: Esc, and that byte given back. So on a terminal
//   an Esc and a letter typed quickly (tmux and screen hand them over in one
//   read, as Alt and the letter would come) clear the line and type it.
EscapeKey decodeEscape(const std::function<int()>& now, Ss3Final final);

// Decodes a stream of bytes (a pipe, a file, plain mode's terminal) into
// keys: printable characters, 8 and 127 as Backspace, CR or LF as Enter (CR
// LF once), and ESC as decodeEscape() says, any byte ending ESC O. Any other
// byte is ignored.
class ByteKeySource : public KeySource {
public:
    // Returns the next byte, or -1 at the end of the input.
    using ByteReader = std::function<int()>;
    // Whether another byte follows at once. A keyboard sends a whole
    // sequence in one burst, so on a terminal a sequence ends where no byte
    // comes at once; without this, the next byte decides.
    using FollowsAtOnce = std::function<bool()>;
    explicit ByteKeySource(ByteReader read, FollowsAtOnce followsAtOnce = nullptr)
        : read_(std::move(read)), followsAtOnce_(std::move(followsAtOnce)) {}

    std::optional<int> nextKey() override;

private:
    int readByte();
    int byteNow();

    ByteReader read_;
    FollowsAtOnce followsAtOnce_;
    int pushedBack_ = kEndOfInput;
    bool afterCarriageReturn_ = false;
};

}  // namespace vantaris
