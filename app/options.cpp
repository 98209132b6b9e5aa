/*
 * Parses the arguments from left to right into a CommandLine that either carries the options for a
 * game or a status with text to print. Help, version and the first mistake return at once, so
 * later arguments are not looked at: '--help --bogus' still shows the help. Long options are
 * looked up in one table, may be shortened, and take a value after '=' or from the next argument.
 */
#include "app/options.hpp"

#include "frontend/exit_status.hpp"

#include <array>

#ifndef VANTARIS_VERSION
#error "VANTARIS_VERSION must be defined by the build"
#endif

namespace vantaris {

namespace {

constexpr std::string_view kHelp =
    "Usage: vantaris [OPTION]...\n"
    "A text adventure aboard a space station, on an 80x25 text screen.\n"
    "\n"
    "On a terminal the game draws its screen; when standard input or output is\n"
    "not a terminal, or with --plain, it writes the screen as lines of text.\n"
    "\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "      --plain            write lines of text even on a terminal, for screen\n"
    "                         readers and terminals that should not be drawn on\n"
    "      --transcript FILE  append to FILE, as the game is played, the lines\n"
    "                         plain mode writes\n"
    "\n"
    "Keys: type a command in capitals and press Enter. Backspace or Left takes\n"
    "back the last character, Esc the whole line.\n"
    "\n"
    "SAVE writes the game to the file VANTADAT in the current folder; LOAD reads\n"
    "it back from there.\n"
    "\n"
    "Exit status: 0 when the game ends (QUIT, the end of the story, or the end of\n"
    "the input), 1 on an unexpected error, 2 for a wrong command line or a\n"
    "transcript file that cannot be opened, 74 when plain mode's output or the\n"
    "transcript file cannot be written; SIGINT, SIGTERM, SIGHUP or SIGQUIT stop\n"
    "the game with 128 plus the signal's number.\n"
    "\n"
    "The manual page vantaris(6) tells how to play.\n";

enum class Name { Help, Version, Plain, Transcript };

struct LongOption {
    std::string_view name;
    Name option;
    bool takesValue;
};

// Adding a name that shares its beginning with another makes the shared short forms ambiguous. The
// four here differ in their first letter, so '--t' is enough for '--transcript'.
constexpr std::array kLongOptions{
    LongOption{"help", Name::Help, false},
    LongOption{"version", Name::Version, false},
    LongOption{"plain", Name::Plain, false},
    LongOption{"transcript", Name::Transcript, true},
};

CommandLine answer(int status, std::string_view out, std::string_view err) {
    // The empty first field is what tells the caller that no game is to be played.
    return CommandLine{std::nullopt, status, std::string(out), std::string(err)};
}

CommandLine usageError(std::string_view message) {
    std::string line = "vantaris: ";
    line.append(message);
    line.append("; try 'vantaris --help'\n");
    return answer(kUsageStatus, {}, line);
}

std::string quoted(std::string_view text) {
    std::string result(1, '\'');
    result.append(text);
    result.push_back('\'');
    return result;
}

// The long option `name` is, in full or shortened; nothing if none or more than one.
const LongOption* findLong(std::string_view name, bool& ambiguous) {
    const LongOption* found = nullptr;
    ambiguous = false;
    for (const LongOption& option : kLongOptions) {
        // A full match wins at once, so an option whose name begins a longer one could still be
        // given.
        if (option.name == name) return &option;
        if (option.name.starts_with(name)) {
            // A second partial match makes the name ambiguous. With this table only an empty name
            // does that, as in '--=x', because every option starts with it.
            ambiguous = found != nullptr;
            found = &option;
        }
    }
    return ambiguous ? nullptr : found;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            // The program takes no operands, so '--' is accepted only as the last argument.
            if (i + 1 < args.size()) return usageError("unexpected argument " + quoted(args[i + 1]));
            break;
        }
        if (arg == "-h") return answer(0, kHelp, {});
        if (!arg.starts_with("--")) {
            // A lone '-' is reported as an argument, not as an option.
            if (arg.starts_with("-") && arg.size() > 1) return usageError("unknown option " + quoted(arg));
            return usageError("unexpected argument " + quoted(arg));
        }
        const std::string_view body = arg.substr(2);
        const auto equals = body.find('=');
        // Without '=' the position is npos, and substr then takes the whole body as the name.
        const std::string_view name = body.substr(0, equals);
        bool ambiguous = false;
        const LongOption* option = findLong(name, ambiguous);
        if (ambiguous) return usageError("ambiguous option " + quoted(arg));
        if (option == nullptr) return usageError("unknown option " + quoted(arg));
        // Messages about values give the full name even when a short form was typed: '--pl=1' is
        // answered with "option '--plain' takes no value".
        const std::string full = "--" + std::string(option->name);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            if (!option->takesValue) return usageError("option " + quoted(full) + " takes no value");
            value = body.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == args.size()) return usageError("option " + quoted(full) + " needs a file name");
            // Moves past the value so the loop does not read it as an option. Whatever comes next
            // is taken, even with dashes: '--transcript --plain' names a file '--plain' and leaves
            // plain mode off.
            value = args[++i];
        }
        switch (option->option) {
            case Name::Help:
                return answer(0, kHelp, {});
            case Name::Version:
                return answer(0, "vantaris " VANTARIS_VERSION "\n", {});
            case Name::Plain:
                options.plain = true;
                break;
            case Name::Transcript:
                // The value is present here, since takesValue is set for this option, but it can
                // be empty, from '--transcript=' or from an empty next argument.
                if (value->empty()) return usageError("option " + quoted(full) + " needs a file name");
                // When the option is repeated, the last file name replaces the earlier ones.
                options.transcript = std::string(*value);
                break;
        }
    }
    return CommandLine{options, 0, {}, {}};
}

}  // namespace vantaris
