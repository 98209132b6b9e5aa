#pragma once

#include "common/game_end.hpp"

namespace vantaris {

// The program's exit statuses, in one place for every front end and the
// command line.

// Every ending of the game: QUIT, a death, the escape, the end of the input.
inline constexpr int kGameOverStatus = 0;
// The program could not go on: an answer that could not be written, or an
// unexpected error such as memory running out.
inline constexpr int kFailureStatus = 1;
// A command line the program cannot follow, or a transcript file it cannot open.
inline constexpr int kUsageStatus = 2;
// The transcript (plain mode's output, or the --transcript file) could not be written (EX_IOERR).
inline constexpr int kOutputErrorStatus = 74;
// A stop signal n ends the program with this plus n, as a shell reports it.
inline constexpr int kSignalStatusBase = 128;

// The process exit status for how the game ended.
constexpr int exitStatus(const GameEnd& end) {
    switch (end.reason) {
        case GameEnd::Reason::Signal:
            return kSignalStatusBase + end.signal;
        case GameEnd::Reason::OutputFailed:
            return kOutputErrorStatus;
        default:
            return kGameOverStatus;
    }
}

}  // namespace vantaris
