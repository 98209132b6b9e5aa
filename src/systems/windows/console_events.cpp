/*
 * Turns console key events into game keys or terminal bytes, and control events into stop numbers.
 * Plain mode's bytes are built on the same key decoding, with a count of what is typed on the line
 * deciding whether Ctrl-Z ends the input. The first stop is kept in an atomic, so one thread can
 * note it while another polls it without a lock; the replacement mutex is separate and does not
 * guard it.
 */
#include "windows/console_events.hpp"

#include <atomic>

#include "console/keys.hpp"

namespace vantaris {

namespace {

bool isModifier(unsigned virtualKey) {
    using namespace console_codes;
    switch (virtualKey) {
        case kShift:
        case kControl:
        case kMenu:
        case kCapital:
        case kLeftWindows:
        case kRightWindows:
        case kNumLock:
        case kScrollLock:
            return true;
        default:
            return virtualKey >= kLeftShift && virtualKey <= kRightMenu;
    }
}

// Zero can stand for no stop because the stop numbers are 1 to 3.
std::atomic<int> firstStop{0};

}  // namespace

std::optional<int> keyFromConsole(const ConsoleKey& key) {
    if (!key.down || isModifier(key.virtualKey)) return std::nullopt;
    switch (key.virtualKey) {
        case console_codes::kBack:
            return keys::kBackspace;
        case console_codes::kReturn:
            return keys::kEnter;
        case console_codes::kEscape:
            return keys::kEscape;
        case console_codes::kLeft:
            return keys::kLeftArrow;
        default:
            break;
    }
    // Comes after the virtual-key cases, so Alt with Backspace is still kBackspace, while Alt with
    // a letter is kOther.
    if (key.character > 0x7F || key.altOnly) return keys::kOther;
    const int code = static_cast<int>(key.character);
    if (keys::isPrintable(code)) return code;
    switch (code) {
        case keys::kBackspace:  // Ctrl-H
        case keys::kDeleteByte:
            return keys::kBackspace;
        case '\r':  // Ctrl-M
        case '\n':  // Ctrl-J
            return keys::kEnter;
        case keys::kEscape:  // Ctrl-[
            return keys::kEscape;
        default:
            return keys::kOther;
    }
}

std::optional<std::string> ConsoleKeyBytes::bytesOf(const ConsoleKey& key) {
    constexpr char32_t kEndOfFileKey = 0x1A;  // Ctrl-Z
    const auto decoded = keyFromConsole(key);
    // An empty string, since nullopt would tell the caller that the input has ended.
    if (!decoded) return std::string();
    switch (*decoded) {
        case keys::kLeftArrow:
        case keys::kBackspace:
            // The count is unsigned: going below zero would wrap it, and Ctrl-Z would no longer be
            // seen as on an empty line.
            if (typed_ > 0) --typed_;
            return *decoded == keys::kLeftArrow ? "\x1b[D" : "\b";
        case keys::kEnter:
            typed_ = 0;
            return "\r";
        case keys::kEscape:
            typed_ = 0;
            return "\x1b";
        case keys::kOther:
            // After "ab" the count is 2 and Ctrl-Z goes on as byte 0x1A; two Backspaces later it
            // ends the input.
            if (key.character == kEndOfFileKey && typed_ == 0) return std::nullopt;
            // A control character still reaches the game, which ignores it.
            return key.character > 0 && key.character < 0x20 ? std::string(1, static_cast<char>(key.character))
                                                             : std::string();
        default:
            ++typed_;
            return std::string(1, static_cast<char>(*decoded));
    }
}

int stopNumberOf(unsigned long controlEvent) {
    switch (controlEvent) {
        case console_codes::kCtrlC:
            return kInterruptNumber;
        case console_codes::kCtrlBreak:
            return kBreakNumber;
        case console_codes::kClose:
        case console_codes::kLogoff:
        case console_codes::kShutdown:
            return kHangUpNumber;
        default:
            return 0;
    }
}

namespace stops {

int note(unsigned long controlEvent) {
    const int number = stopNumberOf(controlEvent);
    if (number == 0) return 0;
    int none = 0;
    // Stores only while the value is still 0: Ctrl-C and then a closed window leaves 2, though the
    // second call returns 1.
    firstStop.compare_exchange_strong(none, number);
    return number;
}

int arrived() { return firstStop.load(); }

void forget() { firstStop.store(0); }

std::mutex& replacement() {
    static std::mutex lock;
    return lock;
}

}  // namespace stops

}  // namespace vantaris
