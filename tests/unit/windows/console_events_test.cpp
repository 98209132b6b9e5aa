#include <gtest/gtest.h>

#include <optional>

#include "console/keys.hpp"
#include "windows/console_events.hpp"

namespace vantaris {
namespace {

namespace codes = console_codes;

struct KeyCase {
    ConsoleKey event;
    std::optional<int> key;
};

class ConsoleKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConsoleKeys, DecodeToTheEditorsKeys) {
    const ConsoleKey& event = GetParam().event;
    SCOPED_TRACE(::testing::Message() << "virtual key " << event.virtualKey << ", character "
                                      << static_cast<unsigned>(event.character) << (event.down ? ", down" : ", up"));
    EXPECT_EQ(keyFromConsole(event), GetParam().key);
}

constexpr unsigned kVirtualA = 0x41;
constexpr unsigned kVirtualZ = 0x5A;
constexpr unsigned kVirtualSpace = 0x20;
constexpr unsigned kVirtualUp = 0x26;
constexpr unsigned kVirtualRight = 0x27;
constexpr unsigned kVirtualF1 = 0x70;
constexpr unsigned kVirtualNumpad4 = 0x64;

INSTANTIATE_TEST_SUITE_P(
    WindowsConsole, ConsoleKeys,
    ::testing::Values(
        KeyCase{{true, kVirtualA, U'A'}, 'A'}, KeyCase{{true, kVirtualA, U'a'}, 'a'},
        KeyCase{{true, kVirtualSpace, U' '}, ' '}, KeyCase{{true, 0xC0, U'~'}, '~'},
        // The editing keys by their codes, with or without a character.
        KeyCase{{true, codes::kEscape, 0}, keys::kEscape}, KeyCase{{true, codes::kEscape, 0x1B}, keys::kEscape},
        KeyCase{{true, codes::kLeft, 0}, keys::kLeftArrow}, KeyCase{{true, codes::kBack, 0x08}, keys::kBackspace},
        KeyCase{{true, codes::kBack, 0}, keys::kBackspace}, KeyCase{{true, codes::kReturn, U'\r'}, keys::kEnter},
        KeyCase{{true, codes::kReturn, 0}, keys::kEnter},
        // Control characters as the same bytes from a pipe.
        KeyCase{{true, 'H', 0x08}, keys::kBackspace}, KeyCase{{true, 'M', U'\r'}, keys::kEnter},
        KeyCase{{true, 'J', U'\n'}, keys::kEnter}, KeyCase{{true, 0xDB, 0x1B}, keys::kEscape},
        KeyCase{{true, kVirtualZ, 0x1A}, keys::kOther}, KeyCase{{true, 'C', 0x03}, keys::kOther},
        // Keys without a character, and characters the screen cannot show.
        KeyCase{{true, kVirtualUp, 0}, keys::kOther}, KeyCase{{true, kVirtualRight, 0}, keys::kOther},
        KeyCase{{true, kVirtualF1, 0}, keys::kOther}, KeyCase{{true, kVirtualNumpad4, U'4'}, '4'},
        KeyCase{{true, 0xDE, U'\u00e9'}, keys::kOther}, KeyCase{{true, 0x09, U'\t'}, keys::kOther},
        // Alt and a character is a key the game ignores; AltGr (Ctrl and Alt) types as usual;
        // the editing keys stay themselves.
        KeyCase{{true, kVirtualA, U'e', true}, keys::kOther}, KeyCase{{true, kVirtualA, U'@', false}, '@'},
        KeyCase{{true, codes::kLeft, 0, true}, keys::kLeftArrow},
        KeyCase{{true, codes::kBack, 0x08, true}, keys::kBackspace},
        // A key going up, and modifiers alone, are no key at all.
        KeyCase{{false, kVirtualA, U'A'}, std::nullopt}, KeyCase{{false, codes::kReturn, U'\r'}, std::nullopt},
        KeyCase{{true, codes::kShift, 0}, std::nullopt}, KeyCase{{true, codes::kLeftShift, 0}, std::nullopt},
        KeyCase{{true, codes::kControl, 0}, std::nullopt}, KeyCase{{true, codes::kMenu, 0}, std::nullopt},
        KeyCase{{true, codes::kRightMenu, 0}, std::nullopt}, KeyCase{{true, codes::kCapital, 0}, std::nullopt},
        KeyCase{{true, codes::kNumLock, 0}, std::nullopt}, KeyCase{{true, codes::kLeftWindows, 0}, std::nullopt}));

// Plain mode on a console: the keys a player types, one after another, and
// what reaches the game for each (nothing once the input has ended).
TEST(ConsoleKeyBytes, EachKeyComesAsATerminalsBytes) {
    ConsoleKeyBytes input;
    const auto bytes = [&input](unsigned virtualKey, char32_t character) {
        return input.bytesOf({true, virtualKey, character});
    };
    EXPECT_EQ(bytes(kVirtualA, U'E'), "E");
    EXPECT_EQ(bytes(codes::kLeft, 0), "\x1b[D");
    EXPECT_EQ(bytes(codes::kBack, 0x08), "\b");
    EXPECT_EQ(bytes(codes::kEscape, 0), "\x1b");
    EXPECT_EQ(bytes(codes::kReturn, U'\r'), "\r");
    EXPECT_EQ(bytes('C', 0x03), "\x03");
    EXPECT_EQ(bytes(kVirtualUp, 0), "");
    EXPECT_EQ(input.bytesOf({false, kVirtualA, U'E'}), "");
    EXPECT_EQ(input.bytesOf({true, codes::kShift, 0}), "");
}

TEST(ConsoleKeyBytes, CtrlZEndsTheInputOnlyOnALineWithNothingTyped) {
    const ConsoleKey ctrlZ{true, kVirtualZ, 0x1A};
    const ConsoleKey letter{true, kVirtualA, U'A'};
    const ConsoleKey back{true, codes::kBack, 0x08};
    const ConsoleKey left{true, codes::kLeft, 0};
    const ConsoleKey escape{true, codes::kEscape, 0};
    const ConsoleKey enter{true, codes::kReturn, U'\r'};

    EXPECT_EQ(ConsoleKeyBytes().bytesOf(ctrlZ), std::nullopt);  // the first key of all

    ConsoleKeyBytes input;
    input.bytesOf(letter);
    input.bytesOf(letter);
    EXPECT_EQ(input.bytesOf(ctrlZ), "\x1a");  // mid-line: a key the game ignores
    input.bytesOf(back);
    EXPECT_EQ(input.bytesOf(ctrlZ), "\x1a");
    input.bytesOf(left);
    input.bytesOf(back);  // more taken back than typed
    EXPECT_EQ(input.bytesOf(ctrlZ), std::nullopt);

    for (const ConsoleKey& clears : {escape, enter}) {
        ConsoleKeyBytes line;
        line.bytesOf(letter);
        line.bytesOf(clears);
        EXPECT_EQ(line.bytesOf(ctrlZ), std::nullopt);
    }
}

TEST(ConsoleStops, EachStopEventHasTheStatusOfTheLikeSignal) {
    EXPECT_EQ(stopNumberOf(codes::kCtrlC), 2);      // 130, as SIGINT
    EXPECT_EQ(stopNumberOf(codes::kCtrlBreak), 3);  // 131, as SIGQUIT
    EXPECT_EQ(stopNumberOf(codes::kClose), 1);      // 129, as SIGHUP
    EXPECT_EQ(stopNumberOf(codes::kLogoff), 1);
    EXPECT_EQ(stopNumberOf(codes::kShutdown), 1);
    EXPECT_EQ(stopNumberOf(3), 0);  // not a stop
    EXPECT_EQ(stopNumberOf(4), 0);
    EXPECT_EQ(stopNumberOf(7), 0);
}

TEST(ConsoleStops, TheFirstStopCountsAndOtherEventsAreNotStops) {
    stops::forget();
    EXPECT_EQ(stops::arrived(), 0);
    EXPECT_EQ(stops::note(4), 0);
    EXPECT_EQ(stops::arrived(), 0);
    EXPECT_EQ(stops::note(codes::kCtrlBreak), 3);
    EXPECT_EQ(stops::note(codes::kClose), 1);
    EXPECT_EQ(stops::arrived(), 3);
    stops::forget();
    EXPECT_EQ(stops::arrived(), 0);
    EXPECT_EQ(stops::note(codes::kClose), 1);
    EXPECT_EQ(stops::arrived(), 1);
    stops::forget();
}

}  // namespace
}  // namespace vantaris
