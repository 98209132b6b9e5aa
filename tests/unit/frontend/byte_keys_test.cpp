#include <gtest/gtest.h>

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
                      Decoding{"input ending inside a sequence", "a\x1b[1;5", {'a'}}));

// On a terminal an ESC with no byte right behind it is the Esc key at once;
// the bytes of a sequence typed by one key come together.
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
    EXPECT_EQ(asked, (std::vector<std::size_t>{1, 3}));
}

// From a keyboard every byte here comes at once behind the one before: ESC
// and a printable byte are Alt and that key, one key the game ignores; a
// pipe still reads them as Esc and the byte (the table above).
TEST(ByteKeys, OnAKeyboardAltAndAKeyIsOneUnknownKey) {
    const std::vector<Decoding> cases{
        {"Alt+E",
         "AB\x1b"
         "eC",
         {'A', 'B', kOther, 'C'}},
        {"Alt+Shift+E",
         "\x1b"
         "E",
         {kOther}},
        {"Alt+Space", "\x1b ", {kOther}},
        {"Alt+Left", "\x1b[1;3D", {kLeft}},
        {"Esc, then Enter", "\x1b\r", {kEsc, kEnter}},
        {"Esc, then Backspace", "\x1b\x7f", {kEsc, keys::kBackspace}},
        {"Esc twice, then a letter", "\x1b\x1bN", {kEsc, kOther}},
    };
    for (const Decoding& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t next = 0;
        const std::string& bytes = c.bytes;
        ByteKeySource source([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; },
                             [&] { return next < bytes.size(); });
        std::vector<int> keys;
        while (const auto key = source.nextKey()) keys.push_back(*key);
        EXPECT_EQ(keys, c.keys);
    }
}

}  // namespace
}  // namespace vantaris
