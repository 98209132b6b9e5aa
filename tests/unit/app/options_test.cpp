/*
 * Checks how the command line is turned into either a game to play or an answer to print. Each
 * table row gives the arguments and what parseCommandLine() must make of them: for an answer, no
 * play value but a status and text for output or errors; for a game, the play settings with status
 * 0 and no text. The last test covers how arguments are quoted inside the error messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"

namespace vantaris {
namespace {

// Builds the full error line for a problem, so the cases spell out only the part that differs.
std::string tryHelp(std::string_view problem) {
    std::string line = "vantaris: ";
    line.append(problem);
    line.append("; try 'vantaris --help'\n");
    return line;
}

// Joins the arguments into one line that names the failing case in a trace.
std::string commandOf(const std::vector<std::string_view>& args) {
    std::string command = "vantaris";
    for (std::string_view arg : args) command.append(" ").append(arg);
    return command;
}

constexpr std::string_view kUsageLine = "Usage: vantaris [OPTION]...\n";
const std::string kVersion = "vantaris " VANTARIS_PROJECT_VERSION "\n";

struct Case {
    std::vector<std::string_view> args;
    int status;
    std::string out;  // for help, the first line
    std::string err;
};

// Lets a test pass a braced list of arguments, including an empty one.
CommandLine parse(const std::vector<std::string_view>& args) { return parseCommandLine(args); }

// Arguments are taken from left to right and the first that settles the answer wins: --help before
// --bogus gives help, the other way round an error. A unique beginning such as --he stands for the
// option, but --plainly, longer than any name, does not. A lone "-" is an argument, not an option,
// and after "--" even --plain is one.
TEST(CommandLine, AnswersWithoutPlaying) {
    const std::vector<Case> cases{
        {{"--help"}, 0, std::string(kUsageLine), ""},
        {{"-h"}, 0, std::string(kUsageLine), ""},
        {{"--he"}, 0, std::string(kUsageLine), ""},
        {{"--plain", "--help", "--bogus"}, 0, std::string(kUsageLine), ""},
        {{"--version"}, 0, kVersion, ""},
        {{"--v"}, 0, kVersion, ""},
        {{"--bogus"}, 2, "", tryHelp("unknown option '--bogus'")},
        {{"--bogus", "--help"}, 2, "", tryHelp("unknown option '--bogus'")},
        {{"--plainly"}, 2, "", tryHelp("unknown option '--plainly'")},
        {{"-x"}, 2, "", tryHelp("unknown option '-x'")},
        {{"-hx"}, 2, "", tryHelp("unknown option '-hx'")},
        {{"look"}, 2, "", tryHelp("unexpected argument 'look'")},
        {{"-"}, 2, "", tryHelp("unexpected argument '-'")},
        {{"--", "--plain"}, 2, "", tryHelp("unexpected argument '--plain'")},
        {{"--transcript"}, 2, "", tryHelp("option '--transcript' needs a file name")},
        {{"--transcript="}, 2, "", tryHelp("option '--transcript' needs a file name")},
        {{"--plain=yes"}, 2, "", tryHelp("option '--plain' takes no value")},
        {{"--version=2"}, 2, "", tryHelp("option '--version' takes no value")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(commandOf(c.args));
        const CommandLine line = parse(c.args);
        EXPECT_FALSE(line.play.has_value());
        EXPECT_EQ(line.status, c.status);
        // An empty expectation must match exactly; otherwise only the beginning is compared, since
        // help goes on past its usage line.
        if (c.out.empty()) {
            EXPECT_EQ(line.out, "");
        } else {
            EXPECT_EQ(line.out.substr(0, c.out.size()), c.out);
        }
        EXPECT_EQ(line.err, c.err);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndStaysWithinEightyColumns) {
    const std::string help = parse({"--help"}).out;
    for (const OptionHelp& option : optionHelp()) {
        // Rebuilds the start of the option's help entry: short name 'h' and name "help" give "
        // -h, --help". A short name of 0 means there is none.
        std::string listed = "  ";
        if (option.shortName != 0) listed.append("-").append(1, option.shortName).append(", ");
        listed.append("--").append(option.name);
        if (!option.value.empty()) listed.append(" ").append(option.value);
        EXPECT_NE(help.find(listed), std::string::npos) << listed;
        EXPECT_FALSE(option.text.empty()) << listed;
    }
    // Each part must stand unbroken on one line of the help, so wrapping the text differently can
    // fail this check.
    for (std::string_view part :
         {"How to play:", "LOOK COT", "VANTADAT", "symbolic link of that name is itself replaced",
          "Exit status: 0 when", " 1 on an unexpected error", " 2 for a wrong", " 74 when"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
        // The length leaves out the line end, so 79 characters pass and 80 do not.
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    }
    // start stands just past the last line end: for "ab\ncd\n" it finishes at 6, the size, while
    // without the final line end it would stop at 3.
    EXPECT_EQ(start, help.size()) << "the help ends with a line end";
}

struct PlayCase {
    std::vector<std::string_view> args;
    bool plain;
    std::optional<std::string> transcript;
};

// When --transcript is given twice the last one counts, and a closing "--" adds nothing. The name
// may follow as the next argument or after "=".
TEST(CommandLine, PlaysWithTheOptionsGiven) {
    const std::vector<PlayCase> cases{
        {{}, false, std::nullopt},
        {{"--"}, false, std::nullopt},
        {{"--plain"}, true, std::nullopt},
        {{"--p"}, true, std::nullopt},
        {{"--transcript", "game.log"}, false, "game.log"},
        {{"--transcript=game.log"}, false, "game.log"},
        {{"--tr", "--plain"}, false, "--plain"},  // a value may look like an option
        {{"--transcript", "a", "--plain", "--transcript=b", "--"}, true, "b"},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(commandOf(c.args));
        const CommandLine line = parse(c.args);
        // Stops the test before an empty play is dereferenced below.
        ASSERT_TRUE(line.play.has_value());
        EXPECT_EQ(line.play->plain, c.plain);
        EXPECT_EQ(line.play->transcript, c.transcript);
        EXPECT_EQ(line.status, 0);
        EXPECT_EQ(line.out, "");
        EXPECT_EQ(line.err, "");
    }
}

TEST(CommandLine, WaitAtEndIsAnOptionOfItsOwn) {
    EXPECT_FALSE(parse({}).play->waitAtEnd);
    // --transcript takes the next argument whatever it looks like, so the option is never seen
    // here.
    EXPECT_FALSE(parse({"--plain", "--transcript", "--wait-at-end"}).play->waitAtEnd);  // a file's name
    EXPECT_TRUE(parse({"--wait-at-end"}).play->waitAtEnd);
    EXPECT_TRUE(parse({"--w", "--plain"}).play->waitAtEnd);
    EXPECT_EQ(parse({"--wait-at-end=yes"}).err, tryHelp("option '--wait-at-end' takes no value"));
    EXPECT_NE(parse({"--help"}).out.find("--wait-at-end"), std::string::npos);
}

TEST(CommandLine, MessagesShowControlBytesAndBytesThatAreNotUtf8Escaped) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after \0, where a plain literal would end at it. The literal
    // with 2J is split because a hex escape takes in every hex digit that follows, and the 2 would
    // join \x9b. Malformed sequences are escaped byte by byte: c0 af would decode to 2F, a slash
    // in two bytes instead of one, and f4 90 80 80 to 110000 hex, one past the last code point.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"game.log", "'game.log'"},
        {"", "''"},
        {"\x1b]0;x\a\x1b[2J", "'\\x1b]0;x\\x07\\x1b[2J'"},
        {"a\0b\tc\x7f"sv, "'a\\x00b\\x09c\\x7f'"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80'"},  // 2, 3, 4 bytes
        {"\xc2\x9b"
         "2J",
         "'\\xc2\\x9b2J'"},                                       // U+009B, the one-byte CSI
        {"\xc2\xa0", "'\xc2\xa0'"},                               // U+00A0, the first after them
        {"\xff\xc3", "'\\xff\\xc3'"},                             // no lead byte, a cut sequence
        {"\xc0\xaf\xe0\x80\xaf", "'\\xc0\\xaf\\xe0\\x80\\xaf'"},  // overlong
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},                    // a surrogate
        {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},           // past U+10FFFF
        {"\xe2\x82", "'\\xe2\\x82'"},                             // cut at the end
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(quotedForMessage(text), shown) << text;
    // The same quoting must reach the messages of the parser, for unknown options and for
    // unexpected arguments alike.
    EXPECT_EQ(parse({"--\x1b[2J"}).err, tryHelp("unknown option '--\\x1b[2J'"));
    EXPECT_EQ(parse({"--", "\x1b"}).err, tryHelp("unexpected argument '\\x1b'"));
}

}  // namespace
}  // namespace vantaris
