#pragma once

#include "common/flushed_before_wait.hpp"
#include "common/front_end.hpp"
#include "common/game_end.hpp"
#include "common/transcript_file.hpp"
#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"

namespace vantaris {

// One game on a front end, wired the same way on every one: the console
// reads the front end's keys, and with a transcript file its lines are
// appended to it, written out before every wait and finished at the end.
//
// The front end makes the session, hooks its display to screen(), then
// calls play().
class GameSession {
public:
    GameSession(KeySource& keys, TranscriptFile* log) : waits_(keys, log), console_(waits_), log_(log) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const Screen& screen() { return console_.screen(); }

    // Plays the game with its saved game in `files`. `shown`, if given, is
    // the front end's own listener to the screen, told of each change before
    // the transcript file is.
    GameEnd play(FileLayer& files, ScreenListener* shown, const ArrivedSignal& arrived);

private:
    FlushedBeforeWait waits_;
    Console console_;
    TranscriptFile* log_;
};

}  // namespace vantaris
