/*
 * Turns the command line into either the options for a game or a finished answer, which is a
 * status with text to print. One table, kLongOptions, feeds the parser, the option list in the
 * help and optionHelp, so an option is described in a single place. parseCommandLine reads from
 * left to right and returns at the first error, --help or --version, so nothing after those is
 * looked at. Arguments quoted in error messages pass through quotedForMessage, which keeps control
 * characters off the terminal.
 */
#include "app/options.hpp"

#include "app/edition.hpp"
#include "common/exit_status.hpp"

#include <algorithm>
#include <array>
#include <string>

#ifndef VANTARIS_VERSION
#error "VANTARIS_VERSION must be defined by the build"
#endif

namespace vantaris {

namespace {

enum class Name { Help, Version, Plain, Transcript, WaitAtEnd };

struct LongOption {
    OptionHelp help;
    Name option;
};

// A short name of 0 means there is none, and an empty value name means the option takes no value;
// the parser and the help both test for these. A new entry also needs a case in parseCommandLine's
// switch.
constexpr std::array kLongOptions{
    LongOption{{"help", 'h', {}, "show this help and exit"}, Name::Help},
    LongOption{{"version", 0, {}, "show the version and exit"}, Name::Version},
    LongOption{{"plain",
                0,
                {},
                "write lines of text even on a terminal, for screen readers and terminals that should not be "
                "drawn on"},
               Name::Plain},
    LongOption{{"transcript", 0, "FILE", "append to FILE, as the game is played, the lines plain mode writes"},
               Name::Transcript},
    LongOption{{"wait-at-end",
                0,
                {},
                "once the game has ended, wait for a key before the program ends, so that a window opened for "
                "the game keeps its ending on screen"},
               Name::WaitAtEnd},
};

constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kOptionTextColumn = 25;

// `text` filled into lines of at most kHelpWidth columns, the first
// continuing `line`, each further one indented to `indent` columns.
std::string filled(std::string line, std::string_view text, std::size_t indent) {
    std::string result;
    // A line no longer than this holds no word yet, so its first word gets no space before it and
    // is never moved down, even when it is too long. The test also serves the further lines, which
    // relies on the given beginning being as wide as the indent.
    const std::size_t start = line.size();
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The 1 is the space before the word: a line of 73 columns still takes a word of 5 (73 + 1
        // + 5 = 79), while one of 6 starts the next line.
        if (line.size() > start && line.size() + 1 + word.size() > kHelpWidth) {
            result.append(line).push_back('\n');
            line.assign(indent, ' ');
        } else if (line.size() > start) {
            line.push_back(' ');
        }
        line.append(word);
    }
    return result.append(line).append("\n");
}

std::string optionLines() {
    std::string lines;
    for (const LongOption& entry : kLongOptions) {
        const OptionHelp& option = entry.help;
        std::string left = "  ";
        if (option.shortName != 0) {
            left.append("-").append(1, option.shortName).append(", ");
        } else {
            left.append("    ");
        }
        left.append("--").append(option.name);
        if (!option.value.empty()) left.append(" ").append(option.value);
        // Keeps at least one space before the description. The longest left part, the one for
        // --transcript FILE, has 23 characters and is padded with two.
        left.resize(std::max(left.size() + 1, kOptionTextColumn), ' ');
        lines.append(filled(left, option.text, kOptionTextColumn));
    }
    return lines;
}

std::string exitStatusHelp() {
    const auto status = [](int number) { return std::to_string(number); };
    // The list is left open after its last semicolon: editionStopsHelp finishes the sentence and
    // brings the full stop.
    return "Exit status: " + status(kGameOverStatus) +
           " when the game ends (QUIT, the end of the story, or the end of the input), " + status(kFailureStatus) +
           " on an unexpected error, " + status(kUsageStatus) +
           " for a wrong command line or a transcript file that cannot be opened or is the saved game, " +
           status(kOutputErrorStatus) +
           " when plain mode's output or the transcript file cannot be written (a broken pipe too); " +
           editionStopsHelp();
}

// The help: usage, how the edition shows the game, the options, the
// how-to-play text, then the saved game, the exit statuses and where to
// read more.
const std::string& helpText() {
    // Built on the first call and kept, so the reference returned stays valid and later calls do
    // no work.
    static const std::string text = [] {
        std::string help =
            "Usage: vantaris [OPTION]...\n"
            "A text adventure aboard a space station, on an 80x25 text screen.\n"
            "\n";
        help.append(kEditionDisplayHelp).append("\n").append(optionLines());
        // The included text must consist of string literals, since the compiler joins it with the
        // literals around it into one argument.
        help.append(
            "\n"
            "How to play:\n"
            "\n"
        // The how-to-play text, made from doc/how-to-play.md by the build.
#include "how_to_play.inc"
            "\n");
        help.append(filled({}, editionSavedGameHelp(), 0)).append("\n");
        help.append(filled({}, exitStatusHelp(), 0)).append("\n");
        help.append(kEditionMoreHelp);
        return help;
    }();
    return text;
}

CommandLine answer(int status, std::string_view out, std::string_view err) {
    // The options stay unset in an answer, whereas a command line that leads to a game has them
    // set.
    return CommandLine{std::nullopt, status, std::string(out), std::string(err)};
}

CommandLine usageError(std::string_view message) {
    std::string line = "vantaris: ";
    line.append(message);
    line.append("; try 'vantaris --help'\n");
    return answer(kUsageStatus, {}, line);
}

// The length of the UTF-8 sequence at the start of `text` that stands for one
// printable character; 0 if it is a control character or not UTF-8.
std::size_t printableLength(std::string_view text) {
    // Reads through unsigned char because a plain char may be negative from 0x80 up, which would
    // upset the comparisons below.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty here; quotedForMessage calls this only while something is left.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    // The sequence's length, and the range of its second byte: the narrower
    // ranges rule out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so these fall
    // through to the last branch, as does a stray continuation byte. For example, E2 82 AC gives
    // 3, but E0 80 80 gives 0 because its second byte is below A0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0;  // U+0080 to U+009F are control characters
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut short by the end of the text is not read past
    // it.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The long option `name` is, in full or shortened; nothing if none or more than one.
const LongOption* findLong(std::string_view name, bool& ambiguous) {
    const LongOption* found = nullptr;
    ambiguous = false;
    for (const LongOption& option : kLongOptions) {
        if (option.help.name == name) return &option;
        if (option.help.name.starts_with(name)) {
            // A second match makes the name ambiguous. The names in the table begin with different
            // letters, so one letter is enough (--v), and only an empty name, as in --=x, fits
            // more than one.
            ambiguous = found != nullptr;
            found = &option;
        }
    }
    return ambiguous ? nullptr : found;
}

}  // namespace

std::span<const OptionHelp> optionHelp() {
    // Static because the span returned only points at the table and must stay valid after the
    // call.
    static const auto table = [] {
        std::array<OptionHelp, kLongOptions.size()> help{};
        for (std::size_t i = 0; i < kLongOptions.size(); ++i) help[i] = kLongOptions[i].help;
        return help;
    }();
    return table;
}

std::string quotedForMessage(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string result(1, '\'');
    while (!text.empty()) {
        std::size_t length = printableLength(text);
        if (length > 0) {
            result.append(text.substr(0, length));
        } else {
            // Only this one byte is escaped and the scan goes on at the next, so good text after
            // it still shows: the bytes 41 1B 42 become 'A\x1bB'.
            const auto byte = static_cast<unsigned char>(text.front());
            result.append("\\x").push_back(kHexDigits[byte >> 4]);
            result.push_back(kHexDigits[byte & 0xF]);
            length = 1;
        }
        text.remove_prefix(length);
    }
    result.push_back('\'');
    return result;
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            // The program takes no arguments besides options, so a final -- is accepted but
            // anything after it is an error.
            if (i + 1 < args.size()) return usageError("unexpected argument " + quotedForMessage(args[i + 1]));
            break;
        }
        // A short form ("-h") stands for its long option; anything else that
        // begins with "-" must be a long one.
        const auto shortForm = std::ranges::find_if(kLongOptions, [arg](const LongOption& option) {
            return option.help.shortName != 0 && arg.size() == 2 && arg[0] == '-' && arg[1] == option.help.shortName;
        });
        const LongOption* option = shortForm == kLongOptions.end() ? nullptr : &*shortForm;
        std::string_view body;
        // Stays npos for a short form, which is then handled below like a long option given
        // without a value.
        auto equals = std::string_view::npos;
        if (option == nullptr) {
            if (!arg.starts_with("--")) {
                // A lone - and an empty argument do not count as options and get the other
                // message.
                if (arg.starts_with("-") && arg.size() > 1)
                    return usageError("unknown option " + quotedForMessage(arg));
                return usageError("unexpected argument " + quotedForMessage(arg));
            }
            body = arg.substr(2);
            // Only the first = divides name from value, so --transcript=a=b names the file a=b.
            equals = body.find('=');
            bool ambiguous = false;
            option = findLong(body.substr(0, equals), ambiguous);
            if (ambiguous) return usageError("ambiguous option " + quotedForMessage(arg));
            if (option == nullptr) return usageError("unknown option " + quotedForMessage(arg));
        }
        // Messages give the full name even if the option was typed shortened, as --tr for
        // --transcript.
        const std::string full = "--" + std::string(option->help.name);
        const bool takesValue = !option->help.value.empty();
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            if (!takesValue) return usageError("option " + quotedForMessage(full) + " takes no value");
            value = body.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 == args.size()) return usageError("option " + quotedForMessage(full) + " needs a file name");
            // The next argument is taken whatever it looks like, so --transcript --plain names a
            // file called --plain. Moving i on keeps the loop from reading it again as an option.
            value = args[++i];
        }
        switch (option->option) {
            case Name::Help:
                return answer(0, helpText(), {});
            case Name::Version:
                // VANTARIS_VERSION has to be a string literal, as it is joined with its neighbours
                // at compile time.
                return answer(0, "vantaris " VANTARIS_VERSION "\n", {});
            case Name::Plain:
                options.plain = true;
                break;
            case Name::Transcript:
                // The value is always set here, because the table gives this option a value name;
                // it can still be empty, as after --transcript= with nothing following.
                if (value->empty()) return usageError("option " + quotedForMessage(full) + " needs a file name");
                // Copied, so the options do not depend on the arguments' storage; when the option
                // is repeated, the last name counts.
                options.transcript = std::string(*value);
                break;
            case Name::WaitAtEnd:
                options.waitAtEnd = true;
                break;
        }
    }
    return CommandLine{options, 0, {}, {}};
}

}  // namespace vantaris
