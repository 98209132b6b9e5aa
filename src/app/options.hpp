#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantaris {

// How the game is to be played, from the command line.
struct Options {
    bool plain = false;                     // plain mode even on a terminal
    std::optional<std::string> transcript;  // the file to append the transcript to
    bool waitAtEnd = false;                 // on a terminal, a key ends the program once the game has ended
};

// A long option, as --help lists it; every document that lists the options
// is checked against this table.
struct OptionHelp {
    std::string_view name;   // without the leading "--"
    char shortName;          // its one-letter form, or 0
    std::string_view value;  // the name of its value in the help; empty if it takes none
    std::string_view text;   // what it does
};

// The options the command line knows, in the order --help lists them.
std::span<const OptionHelp> optionHelp();

// What the command line asks for: either a game with these options, or an
// answer (help, the version, a usage error) and the exit status to leave with.
struct CommandLine {
    std::optional<Options> play;
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// Reads the arguments after the program's name, GNU style: long options may
// be shortened to any unambiguous beginning, a long option's value follows
// as the next argument or after '=', and "--" ends the options.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// `text` in single quotes, as a message on standard error shows a name the
// user gave: control characters, and bytes that are not UTF-8, are written
// as \xHH, so that no name can move the cursor or retitle the window.
std::string quotedForMessage(std::string_view text);

}  // namespace vantaris
