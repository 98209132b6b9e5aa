#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_keys.hpp"
#include "console/keys.hpp"

namespace vantaris {
namespace {

constexpr int kLeft = keys::kLeftArrow;
constexpr int kOther = keys::kOther;
constexpr int kEnter = keys::kEnter;
constexpr int kEsc = keys::kEscape;

// Every key the bytes decode to, up to the end of the input.
std::vector<int> keysOf(std::string_view bytes) {
    std::size_t next = 0;
    ByteKeySource source([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; });
    std::vector<int> keys;
    while (const auto key = source.nextKey()) keys.push_back(*key);
    return keys;
}

struct Decoding {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
};

void PrintTo(const Decoding& decoding, std::ostream* out) { *out << decoding.what; }

class ByteKeys : public ::testing::TestWithParam<Decoding> {};

TEST_P(ByteKeys, DecodeWholeSequencesAsOneKey) { EXPECT_EQ(keysOf(GetParam().bytes), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Plain, ByteKeys,
    ::testing::Values(Decoding{"letters and Enter", "ab\r\nc\n", {'a', 'b', kEnter, 'c', kEnter}},
                      Decoding{"left arrow", "a\x1b[Db", {'a', kLeft, 'b'}},
                      Decoding{"left arrow in application mode", "\x1bOD", {kLeft}},
                      Decoding{"other cursor key in application mode", "\x1bOAx", {kOther, 'x'}},
                      Decoding{"Delete", "a\x1b[3~b", {'a', kOther, 'b'}},
                      Decoding{"Ctrl-Left is still the left arrow", "a\x1b[1;5Db", {'a', kLeft, 'b'}},
                      Decoding{"Shift-F5", "\x1b[15;2~E", {kOther, 'E'}},
                      Decoding{"mouse report", "\x1b[<0;12;7MQ", {kOther, 'Q'}},
                      Decoding{"intermediate byte", "\x1b[1 qZ", {kOther, 'Z'}},
                      Decoding{"bracketed paste types the text",
                               "\x1b[200~GET BOX\x1b[201~\r",
                               {kOther, 'G', 'E', 'T', ' ', 'B', 'O', 'X', kOther, kEnter}},
                      Decoding{"Enter cuts a sequence short and counts", "\x1b[12\rN", {kOther, kEnter, 'N'}},
                      Decoding{"Esc cuts a sequence short and starts another", "\x1b[2\x1b[D", {kOther, kLeft}},
                      Decoding{"lone Esc", "\x1bN", {kEsc, 'N'}},
                      Decoding{"Ctrl-L and other control bytes are ignored",
                               "a\x0c\x01"
                               "b",
                               {'a', 'b'}},
                      Decoding{"input ending inside a sequence", "a\x1b[1;5", {'a'}}));

// On a terminal an ESC with no byte right behind it is the Esc key at once;
// the bytes of a sequence typed by one key come together, the one after
// ESC [ as well.
TEST(ByteKeys, OnAKeyboardALoneEscCountsWithoutWaitingForTheNextKey) {
    const std::string bytes =
        "\x1b"
        "N"
        "\x1b[D";
    std::size_t next = 0;
    std::vector<std::size_t> asked;  // where the stream stood each time it was asked
    ByteKeySource source([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; },
                         [&] {
                             asked.push_back(next);
                             return next != 1;  // the player paused after the first ESC
                         });
    EXPECT_EQ(source.nextKey(), kEsc);
    EXPECT_EQ(next, 1u);  // nothing read past the ESC
    EXPECT_EQ(source.nextKey(), 'N');
    EXPECT_EQ(source.nextKey(), kLeft);
    EXPECT_EQ(asked, (std::vector<std::size_t>{1, 3, 4}));
}

// From a keyboard, where what comes at once decides: ESC and a printable
// byte right behind it are Esc and that byte, as through a pipe (tmux and
// screen hand over an Esc and a quickly typed key in one read); ESC [ or
// ESC O with nothing right behind is Esc and the character. `pauses` are
// the places in the bytes where the player paused.
struct TypedKeys {
    const char* what;
    std::string bytes;
    std::set<std::size_t> pauses;
    std::vector<int> keys;
};

TEST(ByteKeys, OnAKeyboardWhatComesAtOnceDecides) {
    const std::vector<TypedKeys> cases{
        {"Esc, then a letter at once",
         "AB\x1b"
         "eC",
         {},
         {'A', 'B', kEsc, 'e', 'C'}},
        {"Esc, then a capital at once",
         "\x1b"
         "E",
         {},
         {kEsc, 'E'}},
        {"Esc, then Space at once", "\x1b ", {}, {kEsc, ' '}},
        {"Alt+Left", "\x1b[1;3D", {}, {kLeft}},
        {"Esc, then Enter", "\x1b\r", {}, {kEsc, kEnter}},
        {"Esc, then Backspace", "\x1b\x7f", {}, {kEsc, keys::kBackspace}},
        {"Esc twice, then a letter", "\x1b\x1bN", {}, {kEsc, kEsc, 'N'}},
        {"Esc, O at once, P later", "\x1bOPEN", {2}, {kEsc, 'O', 'P', 'E', 'N'}},
        {"Esc, [ at once, then nothing", "\x1b[", {2}, {kEsc, '['}},
        {"Esc, [ at once, a letter later", "\x1b[A", {2}, {kEsc, '[', 'A'}},
        {"a pause inside a sequence cuts it short", "\x1b[1x", {3}, {kOther, 'x'}},
        {"application-mode left arrow", "\x1bODx", {}, {kLeft, 'x'}},
        {"any byte ends ESC O, as through a pipe", "\x1bO1x", {}, {kOther, 'x'}},
    };
    for (const TypedKeys& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t next = 0;
        const std::string& bytes = c.bytes;
        ByteKeySource source([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; },
                             [&] { return next < bytes.size() && c.pauses.count(next) == 0; });
        std::vector<int> keys;
        while (const auto key = source.nextKey()) keys.push_back(*key);
        EXPECT_EQ(keys, c.keys);
    }
}

// The drawn screen's rule after ESC O, where ncurses hands over what it holds:
// only a final byte ends it, any other is given back to be a key of its own.
TEST(ByteKeys, AfterEscOOnlyAFinalByteEndsTheDrawnScreensKey) {
    struct Case {
        std::string after;
        int key;
        int givenBack;
    };
    for (const Case& c : {Case{"OD", kLeft, kEndOfInput}, Case{"OP", kOther, kEndOfInput}, Case{"O1", kOther, '1'},
                          Case{"O", kEsc, 'O'}, Case{"I", kEsc, 'I'}, Case{"", kEsc, kEndOfInput},
                          Case{"[1;5D", kLeft, kEndOfInput}, Case{"[2\r", kOther, '\r'}}) {
        SCOPED_TRACE(c.after);
        std::size_t next = 0;
        const EscapeKey decoded = decodeEscape(
            [&] { return next < c.after.size() ? static_cast<unsigned char>(c.after[next++]) : kNothingNow; },
            Ss3Final::FinalBytesOnly);
        EXPECT_EQ(decoded.key, c.key);
        EXPECT_EQ(decoded.givenBack, c.givenBack);
    }
}

}  // namespace
}  // namespace vantaris
