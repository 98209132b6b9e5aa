#include "console/console.hpp"

#include "console/program_end.hpp"

namespace vantaris {

namespace {
constexpr std::size_t kLineLimit = 255;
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
    std::string line;
    for (;;) {
        const auto key = keys_.nextKey();
        if (!key) throw ProgramEnd{Ending::InputClosed};
        const int code = *key;
        if (code == keys::kEnter) break;
        if (keys::isPrintable(code)) {
            if (line.size() < kLineLimit) {
                line.push_back(static_cast<char>(code));
                screen_.writeChar(static_cast<char>(code));
            }
        } else if (code == keys::kBackspace || code == keys::kLeftArrow) {
            if (!line.empty()) {
                line.pop_back();
                screen_.writeText(kEraseCharacter);
            }
        } else if (code == keys::kEscape) {
            for (; !line.empty(); line.pop_back()) screen_.writeText(kEraseCharacter);
        }
    }
    screen_.endLine();
    return line;
}

std::string Console::inputLine(std::string_view prompt) { return readLine(prompt); }

std::string Console::inputValue(std::string_view prompt) {
    std::string withMark(prompt);
    withMark += "? ";
    return valueOfLine(readLine(withMark));
}

}  // namespace vantaris
