#include "common/byte_keys.hpp"

namespace vantaris {

namespace {
constexpr int kEndOfInput = -1;
constexpr int kFirstParameterByte = 0x20;
constexpr int kFirstFinalByte = 0x40;
constexpr int kLastFinalByte = 0x7E;
}  // namespace

int ByteKeySource::readByte() {
    if (pushedBack_ != kEndOfInput) {
        const int byte = pushedBack_;
        pushedBack_ = kEndOfInput;
        return byte;
    }
    return read_();
}

std::optional<int> ByteKeySource::decodeEscape() {
    if (pushedBack_ == kEndOfInput && followsAtOnce_ && !followsAtOnce_()) return keys::kEscape;
    const int next = readByte();
    // From a keyboard, ESC and a printable byte at once are Alt and a key.
    if (followsAtOnce_ && next != '[' && next != 'O' && keys::isPrintable(next)) return keys::kOther;
    if (next != '[' && next != 'O') {
        pushedBack_ = next;
        return keys::kEscape;
    }
    if (next == 'O') {
        const int final = readByte();
        if (final == kEndOfInput) return std::nullopt;
        return final == 'D' ? keys::kLeftArrow : keys::kOther;
    }
    // A control sequence: parameter and intermediate bytes, then a final byte.
    for (;;) {
        const int byte = readByte();
        if (byte == kEndOfInput) return std::nullopt;
        if (byte >= kFirstParameterByte && byte < kFirstFinalByte) continue;
        if (byte >= kFirstFinalByte && byte <= kLastFinalByte) return byte == 'D' ? keys::kLeftArrow : keys::kOther;
        // Not part of a sequence: it ends the sequence and counts as itself.
        pushedBack_ = byte;
        return keys::kOther;
    }
}

std::optional<int> ByteKeySource::nextKey() {
    for (;;) {
        const int byte = readByte();
        if (byte == kEndOfInput) return std::nullopt;
        const bool lineFeedOfPair = byte == '\n' && afterCarriageReturn_;
        afterCarriageReturn_ = byte == '\r';
        if (lineFeedOfPair) continue;
        if (byte == '\r' || byte == '\n') return keys::kEnter;
        if (byte == keys::kBackspace || byte == keys::kDeleteByte) return keys::kBackspace;
        if (byte == keys::kEscape) return decodeEscape();
        if (keys::isPrintable(byte)) return byte;
        // Any other byte is not a key the game knows.
    }
}

}  // namespace vantaris
