#include "app/windows_host.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cwctype>

#include "plain/plain.hpp"
#include "save/save_game.hpp"
#include "winconsole/winconsole.hpp"
#include "windows/console_events.hpp"
#include "windows/console_input.hpp"
#include "windows/wide_text.hpp"

namespace vantaris {

namespace {

// The volume and index that tell one file from another, of whatever the
// path names; nothing if it names nothing that can be opened.
std::optional<std::pair<DWORD, ULONGLONG>> identityOf(const std::wstring& path) {
    const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
    ::CloseHandle(handle);
    if (!known) return std::nullopt;
    return std::pair{information.dwVolumeSerialNumber,
                     (static_cast<ULONGLONG>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

std::wstring fullPathOf(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    full.resize(length < size ? length : 0);
    return full;
}

bool sameNameIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    }
    return true;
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

bool WindowsHost::isSavedGame(const std::string& path) {
    const std::wstring wide = widened(path);
    const std::wstring saved = widened(kSavedGame);  // in the current folder
    const auto file = identityOf(wide);
    const auto savedFile = identityOf(saved);
    if (file && savedFile && *file == *savedFile) return true;
    // Not the file as it stands, or none yet: the same name in the same
    // folder, as Windows compares names.
    return sameNameIgnoringCase(fullPathOf(wide), fullPathOf(saved));
}

std::FILE* WindowsHost::openTranscript(const std::string& path, int& error) {
    std::FILE* file = ::_wfopen(widened(path).c_str(), L"ab");
    if (file == nullptr) error = errno;
    return file;
}

bool WindowsHost::onTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
           ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::optional<GameEnd> WindowsHost::runTerminal(TranscriptFile* log) { return runConsole(files_, log); }

GameEnd WindowsHost::runPlain(TranscriptFile* log) { return vantaris::runPlain(stdin, stdout, files_, log); }

// Any key will do, Ctrl-C among them (it is no control event meanwhile),
// and only one pressed after the prompt.
void WindowsHost::waitForKey(std::string_view prompt) {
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
}

}  // namespace vantaris
