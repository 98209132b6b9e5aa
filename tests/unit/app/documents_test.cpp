/*
 * Holds the manual and the two README files against the tables the program itself uses. Each test
 * cuts one section out of a document, gathers the names or numbers in it with a regular
 * expression, and compares them as a set with those of the code, so both a missing entry and a
 * surplus one fail. Order and repetition in the documents do not matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/options.hpp"
#include "common/exit_status.hpp"
#include "console/file_layer.hpp"
#include "posix/termination_signals.hpp"

// The documents that list the options, the exit statuses and the file error
// numbers list exactly those of the code, which --help is built from.

namespace vantaris {
namespace {

// The path is relative to the source tree. A file that cannot be opened is reported here and read
// as empty text.
std::string readDocument(std::string_view path) {
    std::string file = VANTARIS_SOURCE_DIR "/";
    file.append(path);
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The part of `text` from the line `heading` up to the next line that begins
// with `next` (or the end), roff's "\-" read as "-".
std::string section(const std::string& text, std::string_view heading, std::string_view next) {
    std::string head(1, '\n');
    head.append(heading).push_back('\n');
    std::string nextLine(1, '\n');
    nextLine.append(next);
    // The line ends on both sides make the heading match whole lines only, so a heading on the
    // very first line of a document is not found.
    const std::size_t begin = text.find(head);
    if (begin == std::string::npos) {
        ADD_FAILURE() << "no section " << heading;
        return {};
    }
    const std::size_t end = text.find(nextLine, begin + head.size());
    std::string part = text.substr(begin + head.size(), end == std::string::npos ? end : end - begin - head.size());
    // Each pass drops one backslash and keeps the hyphen after it, so "\-\-plain" ends as
    // "--plain".
    for (std::size_t at; (at = part.find("\\-")) != std::string::npos;) part.erase(at, 1);
    return part;
}

// Collects the first capture group of each match, so a pattern needs at least one group.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

std::set<std::string> numbers(std::initializer_list<int> values) {
    std::set<std::string> result;
    for (int value : values) result.insert(std::to_string(value));
    return result;
}

TEST(Documents, ListEveryOptionAndNoOther) {
    std::set<std::string> options;
    for (const OptionHelp& option : optionHelp()) options.insert(std::string(option.name));
    const std::string manual = readDocument("doc/vantaris.6");
    const std::string readme = readDocument("README.md");
    const std::string windows = readDocument("packaging/windows/README.txt.in");
    // The Windows README underlines its headings, so its heading here spans two lines, and its
    // part runs to the next underline, with the next title still inside.
    const struct {
        std::string_view where;
        std::string text;
    } lists[]{
        {"the manual's synopsis", section(manual, ".SH SYNOPSIS", ".SH")},
        {"the manual's options", section(manual, ".SH OPTIONS", ".SH")},
        {"the README's options", section(readme, "## Options", "## ")},
        {"the Windows README's options", section(windows, "Options\n-------", "---")},
    };
    for (const auto& list : lists) {
        // A name starts and ends with a letter, so "--name=x" gives "name" and a row of dashes
        // gives nothing.
        EXPECT_EQ(matches(list.text, "--([a-z][a-z-]*[a-z])"), options) << list.where;
    }
}

TEST(Documents, TheManualListsEveryExitStatus) {
    const std::string statuses = section(readDocument("doc/vantaris.6"), ".SH EXIT STATUS", ".SH");
    // Matches only a number alone on its .B line, which leaves out the signals' entry. A match
    // uses up both its line ends, so two such lines need another line between them.
    EXPECT_EQ(matches(statuses, "\n\\.B ([0-9]+)\n"),
              numbers({kGameOverStatus, kFailureStatus, kUsageStatus, kOutputErrorStatus}));
    // The signals' statuses, each named in the entry for them.
    std::string base = "\n.B ";
    base.append(std::to_string(kSignalStatusBase)).append(" plus the signal's number\n");
    const std::size_t at = statuses.find(base);
    ASSERT_NE(at, std::string::npos) << base;
    std::set<std::string> signalStatuses;
    for (int signal : kTerminationSignals) signalStatuses.insert(std::to_string(kSignalStatusBase + signal));
    // After that entry, every free-standing number from 100 to 199 is taken for a signal's status.
    EXPECT_EQ(matches(statuses.substr(at + base.size()), "\\b(1[0-9][0-9])\\b"), signalStatuses);
}

TEST(Documents, TheManualExplainsEveryFileErrorNumber) {
    const std::string files = section(readDocument("doc/vantaris.6"), ".SH FILES", ".SH");
    std::set<std::string> expected;
    for (int number : file_errors::kEvery) expected.insert(std::to_string(number));
    // Any free-standing two-digit number in this section counts as an error number, even one in
    // running prose.
    EXPECT_EQ(matches(files, "\\b([0-9]{2})\\b"), expected);
}

}  // namespace
}  // namespace vantaris
