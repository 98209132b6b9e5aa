/*
 * Turns a byte stream into game keys, one for each nextKey() call. An ESC goes to decodeEscape(),
 * which pulls the bytes behind it through byteNow(). A byte that it read but did not use waits in
 * pushedBack_, which readByte() empties before it reads anew.
 */
#include "common/byte_keys.hpp"

namespace vantaris {

namespace {
constexpr int kFirstParameterByte = 0x20;
constexpr int kFirstFinalByte = 0x40;
constexpr int kLastFinalByte = 0x7E;

bool isFinalByte(int byte) { return byte >= kFirstFinalByte && byte <= kLastFinalByte; }
int keyForFinal(int byte) { return byte == 'D' ? keys::kLeftArrow : keys::kOther; }
}  // namespace

EscapeKey decodeEscape(const std::function<int()>& now, Ss3Final final) {
    const int next = now();
    if (next == kNothingNow) return {keys::kEscape};
    // The end of input comes here too: kEndOfInput given back means none, so Esc is still
    // delivered and the next read meets the end.
    if (next != '[' && next != 'O') return {keys::kEscape, next};
    const int first = now();
    if (first == kNothingNow) return {keys::kEscape, next};
    if (first == kEndOfInput) return {std::nullopt};
    if (next == 'O') {
        if (final == Ss3Final::AnyByte || isFinalByte(first)) return {keyForFinal(first)};
        return {keys::kOther, first};
    }
    // A control sequence: parameter and intermediate bytes, then a final byte.
    for (int byte = first;; byte = now()) {
        // Both markers are tested before the ranges; otherwise the last return would give them
        // back as if they were bytes.
        if (byte == kEndOfInput) return {std::nullopt};
        if (byte == kNothingNow) return {keys::kOther};
        // ESC [ 1 ; 5 D skips 0x31, 0x3B and 0x35 here, and 'D' then makes it the left arrow.
        if (byte >= kFirstParameterByte && byte < kFirstFinalByte) continue;
        if (isFinalByte(byte)) return {keyForFinal(byte)};
        // Not part of a sequence: it ends the sequence and counts as itself.
        return {keys::kOther, byte};
    }
}

int ByteKeySource::readByte() {
    if (pushedBack_ != kEndOfInput) {
        const int byte = pushedBack_;
        pushedBack_ = kEndOfInput;
        return byte;
    }
    return read_();
}

int ByteKeySource::byteNow() {
    if (pushedBack_ == kEndOfInput && followsAtOnce_ && !followsAtOnce_()) return kNothingNow;
    return readByte();
}

std::optional<int> ByteKeySource::nextKey() {
    for (;;) {
        const int byte = readByte();
        if (byte == kEndOfInput) return std::nullopt;
        const bool lineFeedOfPair = byte == '\n' && afterCarriageReturn_;
        // Updated before the skip, so CR LF LF gives two Enters: the first LF clears the flag and
        // the second counts.
        afterCarriageReturn_ = byte == '\r';
        if (lineFeedOfPair) continue;
        if (byte == '\r' || byte == '\n') return keys::kEnter;
        if (byte == keys::kBackspace || byte == keys::kDeleteByte) return keys::kBackspace;
        if (byte == keys::kEscape) {
            const EscapeKey decoded = decodeEscape([this] { return byteNow(); }, Ss3Final::AnyByte);
            pushedBack_ = decoded.givenBack;
            return decoded.key;
        }
        if (keys::isPrintable(byte)) return byte;
        // Any other byte is not a key the game knows.
    }
}

}  // namespace vantaris
