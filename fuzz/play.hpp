#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/byte_keys.hpp"
#include "console/console.hpp"
#include "console/memory_files.hpp"
#include "core/game.hpp"
#include "support/row_checked_transcript.hpp"

// What the fuzz targets share: a game played from bytes, and checks that
// turn a wrong state into a crash.
namespace vantaris::fuzz {

#define VANTARIS_FUZZ_CHECK(condition)                                                          \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

// Keys decoded from bytes as plain mode decodes them; at every wait the
// screen must be as the game promises: the cursor in the scrolling area and
// row 25 blank.
class CheckedKeys : public KeySource {
public:
    explicit CheckedKeys(std::string_view bytes);
    void watch(const Screen& screen) { screen_ = &screen; }
    std::optional<int> nextKey() override;

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    ByteKeySource decoder_;
    const Screen* screen_ = nullptr;
};

// A game on typed bytes, its saved game in `files`; every transcript line
// shows what the screen row it came from shows.
class FuzzGame {
public:
    FuzzGame(std::string_view keys, FileLayer& files);
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    Game& game() { return game_; }
    // Plays from the start until the game ends or the keys run out.
    void play();

private:
    CheckedKeys keys_;
    Console console_{keys_};
    testing::RowCheckedTranscript transcript_;
    Game game_;
};

// Every value the game keeps is in its range (the check the unit tests make
// too); a fault is printed, then the target crashes.
void checkSound(const GameState& state);

// What SAVE writes and LOAD reads: the room, the fitted flags, the locations.
struct SavedPart {
    int room;
    int powerCell;
    int chips;
    std::array<int, kObjectCount + 1> locations;
    bool operator==(const SavedPart&) const = default;
};
SavedPart savedPart(const GameState& state);

// Loads VANTADAT from `files` into a fresh game; the saved part of its state
// when the load succeeded.
std::optional<SavedPart> loadInFreshGame(FileLayer& files);

}  // namespace vantaris::fuzz
