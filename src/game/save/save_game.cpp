#include "save/save_game.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "console/game_file.hpp"

namespace vantaris {

namespace {

constexpr std::string_view kReadyDisk = "READY DISK AND <ENTER>";
constexpr int kObjectsPerLine = 8;

// The file holds, in this order: the room, the two fitted flags, then the
// location of every object.
constexpr int kRoomValue = 0;
constexpr int kPowerCellValue = 1;
constexpr int kChipsValue = 2;
constexpr int kFirstLocationValue = 3;
constexpr int kSavedValueCount = kFirstLocationValue + kObjectCount;  // 131

using SavedValues = std::array<std::optional<int>, kSavedValueCount>;

bool within(const std::optional<int>& value, int lowest, int highest) {
    return value && *value >= lowest && *value <= highest;
}

// Every value is a whole number in its range: a file written by SAVE always is.
bool isSound(const SavedValues& values) {
    if (!within(values[kRoomValue], 1, kRoomCount)) return false;
    if (!within(values[kPowerCellValue], 0, 1) || !within(values[kChipsValue], 0, 1)) return false;
    for (int value = kFirstLocationValue; value < kSavedValueCount; ++value) {
        if (!within(values[value], CARRIED, kRoomCount)) return false;
    }
    return true;
}

}  // namespace

void writeSavedGame(const GameState& state, FileLayer& files) {
    GameFile file(files);
    file.openFile(kSavedGame, FileMode::Output);
    file.writeFileNumber(state.currentRoom);
    file.writeFileZone();
    file.writeFileNumber(state.powerCellFitted);
    file.writeFileZone();
    file.writeFileNumber(state.chipsFitted);
    file.endFileLine();
    for (int first = 1; first <= kObjectCount; first += kObjectsPerLine) {
        for (int object = first; object < first + kObjectsPerLine; ++object) {
            if (object != first) file.writeFileZone();
            file.writeFileNumber(locationOf(state, object));
        }
        file.endFileLine();
    }
    file.closeFiles();
}

// Reads and checks all 131 values before it changes anything. The elevator's
// stop, the cartridge in the slot and the exits are not in the file and keep
// their running values.
bool readSavedGame(GameState& state, FileLayer& files) {
    SavedValues values;
    GameFile file(files);
    file.openFile(kSavedGame, FileMode::Input);
    for (std::optional<int>& value : values) value = file.readFileNumber();
    file.closeFiles();
    if (!isSound(values)) return false;
    state.currentRoom = *values[kRoomValue];
    state.powerCellFitted = *values[kPowerCellValue];
    state.chipsFitted = *values[kChipsValue];
    for (int object = 1; object <= kObjectCount; ++object) {
        locationOf(state, object) = *values[kFirstLocationValue + object - 1];
    }
    return true;
}

// Nothing is printed on success. A failed file operation is reported and
// ends the turn; the saved game on the disk stays as it was.
void saveGame(Game& game) {
    game.console.inputValue(kReadyDisk);
    try {
        writeSavedGame(game.state, game.files);
    } catch (const FileError& error) {
        reportFatalError(game.console, error);
    }
}

// A missing, short or damaged file leaves the game as it was.
void loadGame(Game& game) {
    game.console.inputValue(kReadyDisk);
    try {
        if (!readSavedGame(game.state, game.files)) {
            game.console.printLine("THE SAVED GAME IS DAMAGED.");
            return;
        }
    } catch (const FileError& error) {
        reportFatalError(game.console, error);
        return;
    }
    game.console.clearScreen();
}

}  // namespace vantaris
