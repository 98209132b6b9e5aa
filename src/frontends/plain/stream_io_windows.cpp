#include "plain/stream_io.hpp"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "windows/console_events.hpp"
#include "windows/console_input.hpp"

namespace vantaris {

namespace {

constexpr char kEndOfFileKey = 0x1A;  // Ctrl-Z, at the start of a line the console read

HANDLE handleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

// The keys of the console on standard input, the one console plain mode reads.
ConsoleKeyBytes consoleKeys;

}  // namespace

// On a console whose line input is off (plain/tty_line.hpp turns it off),
// the keys are read as key events, since the console's own byte stream
// carries no key without a character, the left arrow among them: each key
// comes as the bytes a terminal sends for it, all at once. Ctrl-Z with
// nothing typed on the line ends the input. A console that reads whole lines
// echoes and edits them itself, and a line beginning with Ctrl-Z ends the
// input; anything else is read as the bytes it holds.
int ByteInput::readByte() {
    const HANDLE handle = handleOf(descriptor_);
    while (position_ == buffered_) {
        if (ended_) return -1;
        position_ = 0;
        buffered_ = 0;
        DWORD mode = 0;
        const bool console = ::GetConsoleMode(handle, &mode) != 0;
        if (console && (mode & ENABLE_LINE_INPUT) == 0) {
            INPUT_RECORD record{};
            DWORD count = 0;
            if (::ReadConsoleInputW(handle, &record, 1, &count) == 0) {
                ended_ = true;
                continue;
            }
            if (count != 1 || record.EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
            const ConsoleKey key = consoleKeyOf(event);
            for (WORD i = 0; i < event.wRepeatCount && !ended_; ++i) {
                const auto bytes = consoleKeys.bytesOf(key);
                if (!bytes) {
                    ended_ = true;
                } else if (buffered_ + bytes->size() <= sizeof buffer_) {
                    bytes->copy(buffer_ + buffered_, bytes->size());
                    buffered_ += bytes->size();
                }
            }
            continue;
        }
        DWORD count = 0;
        if (::ReadFile(handle, buffer_, sizeof buffer_, &count, nullptr) == 0 || count == 0) {
            ended_ = true;  // the end of the input, a closed pipe, or one that cannot be read
            continue;
        }
        if (console && buffer_[0] == kEndOfFileKey) {
            ended_ = true;
            continue;
        }
        buffered_ = count;
    }
    return static_cast<unsigned char>(buffer_[position_++]);
}

// The rest of a key read from the console is there at once; a keyboard
// sends nothing else that would follow an ESC.
bool ByteInput::readyWithin(int) { return position_ < buffered_ || ended_; }

bool ByteOutput::flush() {
    const HANDLE handle = handleOf(descriptor_);
    std::size_t written = 0;
    while (error_ == 0 && written < pending_.size()) {
        DWORD count = 0;
        if (::WriteFile(handle, pending_.data() + written, static_cast<DWORD>(pending_.size() - written), &count,
                        nullptr) == 0) {
            switch (::GetLastError()) {
                case ERROR_BROKEN_PIPE:
                case ERROR_NO_DATA:
                case ERROR_PIPE_NOT_CONNECTED:  // wine's, once the reader has gone
                    error_ = EPIPE;
                    break;
                case ERROR_INVALID_HANDLE:  // a closed standard output
                    error_ = EBADF;
                    break;
                case ERROR_DISK_FULL:
                case ERROR_HANDLE_DISK_FULL:
                    error_ = ENOSPC;
                    break;
                default:
                    error_ = EIO;
                    break;
            }
        } else if (count == 0) {
            error_ = ENOSPC;  // nothing taken at all
        } else {
            written += count;
        }
    }
    pending_.clear();
    return error_ == 0;
}

// A console's stop (windows/console_events.hpp) is noted by the control
// handler, which also ends plain mode at once when the game waits for input.
int heldTerminationSignal() { return stops::arrived(); }

}  // namespace vantaris
