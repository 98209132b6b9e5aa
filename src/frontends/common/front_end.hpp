#pragma once

#include <functional>

#include "common/game_end.hpp"
#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "console/keys.hpp"
#include "console/program_end.hpp"
#include "console/screen.hpp"

// What a front end provides for the game to run on it, and what it gets back.
//
// A front end is a folder of its own (terminal/, plain/, web/ ...) that
// includes this folder and the ones below it, never another front end's
// insides. The game core never touches the terminal, the process, the disk or
// the browser; a front end brings exactly these three things:
//
// 1. A KeySource (console/keys.hpp), handed to the Console it creates.
//    - nextKey() is the game's one and only wait. Before it waits, it brings
//      the display up to date with console.screen(): the screen does not
//      change while the game waits, and it is complete at every wait (a
//      question asked inside a turn included).
//    - It returns a printable character (keys::isPrintable) or keys::kEnter,
//      kBackspace, kLeftArrow, kEscape; kOther for any other key, which the
//      line editor ignores.
//    - It returns nothing once no key will ever come again; the game then
//      ends as Ending::InputClosed.
//    - To stop the game from outside (a signal, a closed window, a broken
//      output), it calls stopGame (common/game_end.hpp) with the reason
//      from nextKey(). Thrown from anywhere else in the game, the same is
//      safe: it unwinds every handler and leaves nothing half done.
//
// 2. A FileLayer (console/file_layer.hpp) that holds the saved game,
//    VANTADAT: PosixFiles (posix/) for a folder on a disk, MemoryFiles
//    (console/) for anything that keeps its bytes elsewhere.
//
// 3. Whatever it does with the screen: draw it at each wait (above), and/or
//    follow it row by row with a ScreenListener such as the Transcript
//    (common/transcript.hpp), which turns it into the lines plain mode
//    writes. A TranscriptFile (common/transcript_file.hpp) appends those
//    lines to a file in any front end; a ScreenFanOut
//    (common/screen_fan_out.hpp) follows with several.
//
// A GameSession (common/game_session.hpp) does that wiring and calls
// runGame. The end of the game reaches the front end as the result, never
// as an exception, so it can restore what it took over (terminal modes,
// signal handlers) on one path, whatever the ending.

namespace vantaris {

// The termination signal that has come, 0 if none: asked when a file layer
// stopped the game, as it does between two steps when one comes, without
// saying which.
class PlaceListener;  // core/game.hpp

using ArrivedSignal = std::function<int()>;

// Plays one whole game on the console, with its saved game in `files`, and
// returns how it ended; `places`, given, hears of each location shown.
GameEnd runGame(Console& console, FileLayer& files, const ArrivedSignal& arrived = {}, PlaceListener* places = nullptr);

// How a game that ended as `how` came to its end, asking `arrived` which
// signal stopped it when it was stopped from outside.
GameEnd gameEndOf(Ending how, const ArrivedSignal& arrived = {});

// Runs `play`, which plays a game to its end by throwing, and returns how it
// ended: what runGame does around the game's start, for a front end that
// starts the game in its own way. A template, not a std::function, so that
// the browser's key wait, which unwinds and rewinds every caller on the
// stack, meets only the game's own functions there.
template <typename Play>
GameEnd playToEnd(Play&& play, const ArrivedSignal& arrived = {}) {
    try {
        play();
    } catch (const GameStop& stop) {
        return stop.why;
    } catch (const ProgramEnd& end) {
        return gameEndOf(end.how, arrived);
    }
    return {};
}

}  // namespace vantaris
