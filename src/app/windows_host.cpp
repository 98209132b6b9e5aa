#include "app/windows_host.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "plain/plain.hpp"
#include "save/save_game.hpp"
#include "winconsole/winconsole.hpp"
#include "windows/console_events.hpp"
#include "windows/console_input.hpp"
#include "windows/wide_text.hpp"

namespace vantaris {

namespace {

// The volume and index that tell one open file from another.
std::optional<std::pair<DWORD, ULONGLONG>> identityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(handle, &information) == 0) return std::nullopt;
    return std::pair{information.dwVolumeSerialNumber,
                     (static_cast<ULONGLONG>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

// The same of whatever the path names, links followed; nothing if it names
// nothing that can be opened.
std::optional<std::pair<DWORD, ULONGLONG>> identityOf(const std::wstring& path) {
    const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    auto identity = identityOf(handle);
    ::CloseHandle(handle);
    return identity;
}

}  // namespace

void prepareProcess() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

int WindowsHost::writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return errno != 0 ? errno : EIO;
    return 0;
}

void WindowsHost::writeError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::FILE* WindowsHost::openTranscript(const std::string& path, int& error) {
    std::FILE* file = ::_wfopen(widened(path).c_str(), L"ab");
    if (file == nullptr) error = errno;
    return file;
}

// A link of that name counts, wherever it leads: its own attributes are read.
// Anything but a name known to be free counts as taken, so that nothing of
// the player's is ever removed.
bool WindowsHost::savedGameNamed() {
    if (::GetFileAttributesW(widened(kSavedGame).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool WindowsHost::isSavedGame(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE) return false;
    const auto opened = identityOf(handle);
    const auto saved = identityOf(widened(kSavedGame));
    return opened && saved && *opened == *saved;
}

void WindowsHost::removeSavedGame() { ::DeleteFileW(widened(kSavedGame).c_str()); }

bool WindowsHost::onTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
           ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::optional<GameEnd> WindowsHost::runTerminal(TranscriptFile* log) { return runConsole(files_, log); }

GameEnd WindowsHost::runPlain(TranscriptFile* log) { return vantaris::runPlain(stdin, stdout, files_, log); }

// Any key will do, Ctrl-C among them (it is no control event meanwhile),
// and only one pressed after the prompt.
int WindowsHost::waitForKey(std::string_view prompt) {
    writeOut(prompt);
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD usual = 0;
    if (::GetConsoleMode(input, &usual) != 0) {
        ::SetConsoleMode(input, 0);
        ::FlushConsoleInputBuffer(input);
        INPUT_RECORD record{};
        DWORD count = 0;
        while (::ReadConsoleInputW(input, &record, 1, &count) != 0) {
            if (count != 1 || record.EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
            if (keyFromConsole(consoleKeyOf(event))) break;
        }
        ::FlushConsoleInputBuffer(input);
        ::SetConsoleMode(input, usual);
    }
    writeOut("\n");
    return 0;
}

}  // namespace vantaris
