/*
 * Plays one game to its end and turns its state to and from saved-game bytes, with a MemoryFiles
 * standing in for the disk. state() reads through running_, which play() points at its local Game,
 * so it may be called only while play() is running.
 */
#include "web/kept_game.hpp"

#include "common/front_end.hpp"
#include "console/memory_files.hpp"
#include "core/game.hpp"
#include "loop/turn_loop.hpp"
#include "save/save_game.hpp"

namespace vantaris {

namespace {

// False covers both the reader's own refusal and a FileError it throws; other exceptions pass
// through.
bool takeState(GameState& state, std::string_view bytes) {
    MemoryFiles files;
    files.setContents(kSavedGame, bytes);
    try {
        return readSavedGame(state, files);
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

GameEnd KeptGame::play(Console& console, FileLayer& files, const std::optional<std::string>& from,
                       PlaceListener* places) {
    Game game(console, files);
    game.places = places;
    running_ = &game.state;
    startedFrom_ = false;
    const GameEnd end = playToEnd([&] {
        startUp(game);
        if (from && takeState(game.state, *from)) {
            startedFrom_ = true;
            console.clearScreen();
        }
        turnLoop(game);
    });
    running_ = nullptr;
    return end;
}

std::string KeptGame::state() const {
    MemoryFiles files;
    writeSavedGame(*running_, files);
    return *files.contents(kSavedGame);
}

}  // namespace vantaris
