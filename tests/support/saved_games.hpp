#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_game.hpp"
#include "world/names.hpp"

// What the tests of SAVE and LOAD share, whatever file layer they run on.
namespace vantaris::testing {

// The bytes of a file on the disk; empty when there is none.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of what a folder on the disk holds, in the order the system lists them.
inline std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

const std::string kReadyDisk = "READY DISK AND <ENTER>?";
const std::string kDamaged = "THE SAVED GAME IS DAMAGED.";

// The file SAVE writes right after start-up: room 1, nothing fitted, every
// object at its start location.
const std::string kStartFile =
    " 1             0             0 \r\n"
    " 1             1             0             2             2             0             4             6 \r\n"
    " 0             6             51            0             7             0             0             8 \r\n"
    " 0             8             54            10            11            12            0             9 \r\n"
    " 9             0             56            56            56            12            0             13 \r\n"
    " 13            53            50            4             14            14            0             0 \r\n"
    " 0             0             15            15            15            16            16            16 \r\n"
    " 53            0             0             0             50            50            0             0 \r\n"
    " 17            18            0             22            0             59            0             59 \r\n"
    " 19            0             19            20            21            23            23            24 \r\n"
    " 0             24            25            27            27            30            0             30 \r\n"
    " 28            31            32            0             63            0             63            63 \r\n"
    " 29            0             29            33            34            0             34            35 \r\n"
    " 0             0             41            66            38            39            0             39 \r\n"
    " 39            40            40            0             0             42            0             42 \r\n"
    " 0             43            46            47            0             47            48            48 \r\n"
    " 32            0             0             0             0             0             0             17 \r\n";

// Everything a SAVE or a LOAD could touch.
struct Snapshot {
    int currentRoom;
    int powerCellFitted;
    int chipsFitted;
    int elevatorStop;
    int cartridgeInSlot;
    int carriedCount;
    std::array<int, kObjectCount + 1> locations;
    std::string podExits;
    bool operator==(const Snapshot&) const = default;
};

inline void PrintTo(const Snapshot& shot, std::ostream* out) {
    *out << "room " << shot.currentRoom << ", fitted " << shot.powerCellFitted << shot.chipsFitted << ", stop "
         << shot.elevatorStop << ", cartridge " << shot.cartridgeInSlot << ", counted " << shot.carriedCount
         << ", locations";
    for (int object = 1; object <= kObjectCount; ++object) *out << ' ' << shot.locations[object];
}

inline Snapshot snapshot(const GameState& state) {
    Snapshot shot{state.currentRoom,
                  state.powerCellFitted,
                  state.chipsFitted,
                  state.elevatorStop,
                  state.cartridgeInSlot,
                  state.carriedCount,
                  {},
                  state.rooms[kInsidePod].roomExits};
    for (int object = 1; object <= kObjectCount; ++object) shot.locations[object] = locationOf(state, object);
    return shot;
}

// A game that has moved on from where it stood when it was saved.
inline void playOn(TestGame& t) {
    t.at(12).carrying({22, 2}).with(1, NOT_IN_PLAY);
    t.state().powerCellFitted = 1;
    t.state().chipsFitted = 1;
}

inline Lines errorReport(const std::string& report) { return {kReadyDisk, "", report}; }

inline bool screenIsBlank(const TestGame& t) {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (!t.row(row).empty()) return false;
    }
    return true;
}

}  // namespace vantaris::testing
