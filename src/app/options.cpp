#include "app/options.hpp"

#include "app/edition.hpp"
#include "common/exit_status.hpp"

#include <array>

#ifndef VANTARIS_VERSION
#error "VANTARIS_VERSION must be defined by the build"
#endif

namespace vantaris {

namespace {

// The help, with the paragraphs that differ between the editions
// (app/edition.hpp) in their places.
constexpr std::string_view kHelpUsage =
    "Usage: vantaris [OPTION]...\n"
    "A text adventure aboard a space station, on an 80x25 text screen.\n"
    "\n";
constexpr std::string_view kHelpOptions =
    "\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "      --plain            write lines of text even on a terminal, for screen\n"
    "                         readers and terminals that should not be drawn on\n"
    "      --transcript FILE  append to FILE, as the game is played, the lines\n"
    "                         plain mode writes\n"
    "      --wait-at-end      once the game has ended, wait for a key before the\n"
    "                         program ends, so that a window opened for the game\n"
    "                         keeps its ending on screen\n"
    "\n"
    "How to play:\n"
    "\n"
// The how-to-play text, made from doc/how-to-play.md by the build.
#include "how_to_play.inc"
    "\n";

const std::string& helpText() {
    static const std::string text = std::string(kHelpUsage) + std::string(kEditionDisplayHelp) +
                                    std::string(kHelpOptions) + std::string(kEditionHelp);
    return text;
}

enum class Name { Help, Version, Plain, Transcript, WaitAtEnd };

struct LongOption {
    std::string_view name;
    Name option;
    bool takesValue;
};

constexpr std::array kLongOptions{
    LongOption{"help", Name::Help, false},
    LongOption{"version", Name::Version, false},
    LongOption{"plain", Name::Plain, false},
    LongOption{"transcript", Name::Transcript, true},
    LongOption{"wait-at-end", Name::WaitAtEnd, false},
};

CommandLine answer(int status, std::string_view out, std::string_view err) {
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
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    // The sequence's length, and the range of its second byte: the narrower
    // ranges rule out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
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
        if (option.name == name) return &option;
        if (option.name.starts_with(name)) {
            ambiguous = found != nullptr;
            found = &option;
        }
    }
    return ambiguous ? nullptr : found;
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string result(1, '\'');
    while (!text.empty()) {
        std::size_t length = printableLength(text);
        if (length > 0) {
            result.append(text.substr(0, length));
        } else {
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
            if (i + 1 < args.size()) return usageError("unexpected argument " + quotedForMessage(args[i + 1]));
            break;
        }
        if (arg == "-h") return answer(0, helpText(), {});
        if (!arg.starts_with("--")) {
            if (arg.starts_with("-") && arg.size() > 1) return usageError("unknown option " + quotedForMessage(arg));
            return usageError("unexpected argument " + quotedForMessage(arg));
        }
        const std::string_view body = arg.substr(2);
        const auto equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        bool ambiguous = false;
        const LongOption* option = findLong(name, ambiguous);
        if (ambiguous) return usageError("ambiguous option " + quotedForMessage(arg));
        if (option == nullptr) return usageError("unknown option " + quotedForMessage(arg));
        const std::string full = "--" + std::string(option->name);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            if (!option->takesValue) return usageError("option " + quotedForMessage(full) + " takes no value");
            value = body.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == args.size()) return usageError("option " + quotedForMessage(full) + " needs a file name");
            value = args[++i];
        }
        switch (option->option) {
            case Name::Help:
                return answer(0, helpText(), {});
            case Name::Version:
                return answer(0, "vantaris " VANTARIS_VERSION "\n", {});
            case Name::Plain:
                options.plain = true;
                break;
            case Name::Transcript:
                if (value->empty()) return usageError("option " + quotedForMessage(full) + " needs a file name");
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
