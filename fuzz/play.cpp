/*
 * Plays a game from a string of bytes and aborts when a check on its screen, transcript or state
 * fails. Keys reach the game through CheckedKeys, which looks at the screen before it decodes the
 * next one, and play() checks the state after the game has ended. loadInFreshGame() uses the same
 * kind of game to try a saved file.
 */
#include "fuzz/play.hpp"

#include "console/program_end.hpp"
#include "loop/turn_loop.hpp"
#include "save/save_game.hpp"
#include "support/sound_state.hpp"

namespace vantaris::fuzz {

// The cast keeps byte 0xFF at 255, apart from the -1 that marks the end of the bytes.
CheckedKeys::CheckedKeys(std::string_view bytes)
    : bytes_(bytes),
      decoder_([this] { return next_ < bytes_.size() ? static_cast<unsigned char>(bytes_[next_++]) : -1; }) {}

std::optional<int> CheckedKeys::nextKey() {
    // Null until watch() is called; keys read before that go unchecked.
    if (screen_ != nullptr) {
        VANTARIS_FUZZ_CHECK(screen_->cursorRow() >= 1 && screen_->cursorRow() <= kLastScrollRow);
        VANTARIS_FUZZ_CHECK(screen_->cursorColumn() >= 1 && screen_->cursorColumn() <= kScreenColumns);
        VANTARIS_FUZZ_CHECK(screen_->rowText(kScreenRows) == std::string(kScreenColumns, ' '));
    }
    return decoder_.nextKey();
}

FuzzGame::FuzzGame(std::string_view keys, FileLayer& files)
    : keys_(keys),
      transcript_(
          console_.screen(), [](std::string_view) {},
          [](std::string_view line, std::string_view row) {
              std::fprintf(stderr, "check failed: the transcript line '%.*s' differs from its row '%.*s'\n",
                           static_cast<int>(line.size()), line.data(), static_cast<int>(row.size()), row.data());
              std::abort();
          }),
      game_(console_, files) {
    // The console is built on keys_, so its screen can only be watched once both exist.
    keys_.watch(console_.screen());
    console_.screen().setListener(&transcript_);
}

void FuzzGame::play() {
    try {
        startGame(game_);
    } catch (const ProgramEnd& end) {
        VANTARIS_FUZZ_CHECK(end.how != Ending::Interrupted);  // nothing here stops it from outside
    }
    // The row in progress is still checked against the screen, even when the game ended by an
    // exception.
    transcript_.finish();
    checkSound(game_.state);
}

void checkSound(const GameState& s) {
    const std::string faults = testing::stateFaults(s);
    if (!faults.empty()) std::fputs(faults.c_str(), stderr);
    VANTARIS_FUZZ_CHECK(faults.empty());
}

SavedPart savedPart(const GameState& state) {
    SavedPart part{state.currentRoom, state.powerCellFitted, state.chipsFitted, {}};
    // Objects count from 1; entry 0 stays zero, so it never makes two parts differ.
    for (int object = 1; object <= kObjectCount; ++object) part.locations[object] = locationOf(state, object);
    return part;
}

std::optional<SavedPart> loadInFreshGame(FileLayer& files) {
    FuzzGame fresh("\r", files);  // the Enter that LOAD asks for
    Game& game = fresh.game();
    startUp(game);
    const SavedPart before = savedPart(game.state);
    // A full copy, because loadGame() changes the state in place and elevatorStop is not in
    // SavedPart.
    const GameState untouched = game.state;
    loadGame(game);
    const SavedPart after = savedPart(game.state);
    // A load either takes the whole saved game and clears the screen, or
    // reports why and changes nothing at all.
    bool cleared = true;
    for (int row = 1; row <= kScreenRows; ++row) {
        cleared = cleared && game.console.screen().rowText(row) == std::string(kScreenColumns, ' ');
    }
    // A single row with text on it counts as a refused load.
    if (!cleared) {
        VANTARIS_FUZZ_CHECK(after == before);
        VANTARIS_FUZZ_CHECK(game.state.elevatorStop == untouched.elevatorStop);
        return std::nullopt;
    }
    checkSound(game.state);
    return after;
}

}  // namespace vantaris::fuzz
