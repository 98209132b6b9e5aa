#include "console/console.hpp"

#include "console/program_end.hpp"

namespace vantaris {

namespace {
constexpr char kEraseCharacter[] = {CURSOR_LEFT, ' ', CURSOR_LEFT, '\0'};

// The value of a typed line: leading blanks skipped, cut at the first comma.
std::string valueOfLine(std::string_view line) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const auto rest = line.substr(start);
    return std::string(rest.substr(0, rest.find(',')));
}
}  // namespace

void Console::setUpConsole() { screen_.clearScreen(); }

std::string Console::readLine(std::string_view prompt) {
    screen_.writeText(prompt);
    line_.clear();
    if (watcher_ != nullptr) watcher_->lineAsked(prompt);
    for (;;) {
        const auto key = keys_.nextKey();
        if (!key) throw ProgramEnd{Ending::InputClosed};
        const int code = *key;
        const bool changed = code == keys::kEnter || edit(code);
        if (watcher_ != nullptr) watcher_->keyTaken(code, changed);
        if (code == keys::kEnter) break;
    }
    screen_.endLine();
    return line_;
}

// Applies an editing key to the line and the screen; false when it changes
// nothing (a character past the limit, an erase on an empty line, any other key).
bool Console::edit(int code) {
    if (keys::isPrintable(code)) {
        if (line_.size() >= kLineLimit) return false;
        line_.push_back(static_cast<char>(code));
        screen_.writeChar(static_cast<char>(code));
        return true;
    }
    if (line_.empty()) return false;
    if (code == keys::kBackspace || code == keys::kLeftArrow) {
        line_.pop_back();
        screen_.writeText(kEraseCharacter);
        return true;
    }
    if (code == keys::kEscape) {
        for (; !line_.empty(); line_.pop_back()) screen_.writeText(kEraseCharacter);
        return true;
    }
    return false;
}

std::string Console::inputLine(std::string_view prompt) { return readLine(prompt); }

std::string Console::inputValue(std::string_view prompt) {
    std::string withMark(prompt);
    withMark += kPromptMark;
    return valueOfLine(readLine(withMark));
}

}  // namespace vantaris
