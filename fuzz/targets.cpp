/*
 * Runs whole games on fuzzer bytes, with the saved game held in memory, and aborts when a save
 * fails to load back. gameKeys and savedThenPlay type bytes into a full game, while savedReader
 * plays no turns and passes loaded values through saveGame and a second load. Each run builds its
 * own MemoryFiles and FuzzGame.
 */
#include "fuzz/targets.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz/play.hpp"
#include "loop/turn_loop.hpp"
#include "save/save_game.hpp"

namespace vantaris::fuzz {

namespace {

std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A saved game that SAVE wrote during play must load back.
void checkSavedGameLoads(MemoryFiles& files) {
    if (files.contents(kSavedGame)) VANTARIS_FUZZ_CHECK(loadInFreshGame(files).has_value());
}

}  // namespace

int gameKeys(const std::uint8_t* data, std::size_t size) {
    MemoryFiles files;
    FuzzGame game(bytesOf(data, size), files);
    game.play();
    checkSavedGameLoads(files);
    return 0;
}

int savedThenPlay(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view input = bytesOf(data, size).substr(2);
    // Bytes 05 01 ask for 5 + 256 = 261; if only 100 bytes follow, all 100 become the saved game
    // and no keys remain after LOAD.
    const std::size_t length = std::min<std::size_t>(data[0] | (std::size_t{data[1]} << 8), input.size());
    MemoryFiles files;
    files.setContents(kSavedGame, input.substr(0, length));
    const std::string keys = "LOAD\r\r" + std::string(input.substr(length));
    FuzzGame game(keys, files);
    game.play();
    const auto file = files.contents(kSavedGame);
    // An unchanged file still holds arbitrary input, which LOAD may refuse, so only a changed one
    // has to load.
    if (file != input.substr(0, length)) checkSavedGameLoads(files);  // SAVE wrote it anew
    return 0;
}

int savedReader(const std::uint8_t* data, std::size_t size) {
    MemoryFiles files;
    files.setContents(kSavedGame, bytesOf(data, size));
    const auto loaded = loadInFreshGame(files);
    if (!loaded) return 0;
    // What loaded is saved again, and loads back the same.
    MemoryFiles again;
    FuzzGame saver("SAVE\r\r", again);
    Game& game = saver.game();
    startUp(game);
    game.state.currentRoom = loaded->room;
    game.state.powerCellFitted = loaded->powerCell;
    game.state.chipsFitted = loaded->chips;
    for (int object = 1; object <= kObjectCount; ++object) locationOf(game.state, object) = loaded->locations[object];
    saveGame(game);
    // Both sides are optionals, so a reload that fails compares unequal to the loaded value and
    // aborts too.
    VANTARIS_FUZZ_CHECK(loadInFreshGame(again) == loaded);
    return 0;
}

}  // namespace vantaris::fuzz
