/*
 * Checks two plain mappings by table: the code curses reports for a key to the key number the
 * editor works with, and the way a game ended to the status of the process. No curses screen is
 * started, as the key codes are passed in as constants.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "common/exit_status.hpp"
#include "console/keys.hpp"
#include "console/program_end.hpp"
#include "terminal/terminal_view.hpp"

#define NCURSES_NOMACROS
#include <curses.h>

namespace vantaris {
namespace {

struct CursesKeyCase {
    int code;
    int key;
};

class CursesKeys : public ::testing::TestWithParam<CursesKeyCase> {};

TEST_P(CursesKeys, DecodeToTheEditorsKeys) { EXPECT_EQ(keyFromCurses(GetParam().code), GetParam().key); }

// What the editor has no use for becomes kOther instead of being dropped: Ctrl-C as byte 3, the
// tab, and bytes from 128 up.
INSTANTIATE_TEST_SUITE_P(
    Terminal, CursesKeys,
    ::testing::Values(
        CursesKeyCase{'A', 'A'}, CursesKeyCase{' ', ' '}, CursesKeyCase{'~', '~'}, CursesKeyCase{'a', 'a'},
        // Backspace comes as either byte or as the keypad's code, depending on the terminal.
        CursesKeyCase{KEY_BACKSPACE, keys::kBackspace}, CursesKeyCase{127, keys::kBackspace},
        CursesKeyCase{8, keys::kBackspace}, CursesKeyCase{KEY_LEFT, keys::kLeftArrow}, CursesKeyCase{27, keys::kEscape},
        CursesKeyCase{'\r', keys::kEnter}, CursesKeyCase{'\n', keys::kEnter}, CursesKeyCase{KEY_ENTER, keys::kEnter},
        CursesKeyCase{KEY_RIGHT, keys::kOther}, CursesKeyCase{KEY_UP, keys::kOther},
        CursesKeyCase{KEY_DC, keys::kOther}, CursesKeyCase{KEY_F(1), keys::kOther}, CursesKeyCase{'\t', keys::kOther},
        CursesKeyCase{3, keys::kOther}, CursesKeyCase{128, keys::kOther}, CursesKeyCase{255, keys::kOther}));

TEST(ExitStatus, ZeroForEveryEndingOfTheGameAndTheSignalAbove128) {
    EXPECT_EQ(exitStatus(Ending::Stopped, 0), 0);
    EXPECT_EQ(exitStatus(Ending::InputClosed, 0), 0);
    // An interrupted game gives 128 plus the signal number, as shells do: SIGINT is 2, so 130;
    // SIGTERM is 15, so 143.
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGINT), 130);
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGTERM), 143);
    EXPECT_EQ(exitStatus(Ending::Interrupted, SIGHUP), 129);
}

}  // namespace
}  // namespace vantaris
