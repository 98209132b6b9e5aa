#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantaris {

inline constexpr int kRoomCount = 66;
inline constexpr int kObjectCount = 128;
inline constexpr int kVerbCount = 9;

// The location display lists each object on a row of its own when it must:
// "YOU SEE:" wraps before an object that would reach column 79 with its ", ".
// A longer description could never fit a fresh row and would wrap for ever.
inline constexpr std::size_t kLongestObjectDescription = 77;

// Object locations besides a room number 1 to 66.
inline constexpr int CARRIED = -1;
inline constexpr int NOT_IN_PLAY = 0;

// Positions in a room's exit string, counted from 1.
inline constexpr int EXIT_NORTH = 1;
inline constexpr int EXIT_SOUTH = 2;
inline constexpr int EXIT_EAST = 3;
inline constexpr int EXIT_WEST = 4;
inline constexpr int kExitCount = EXIT_WEST;

struct Room {
    std::string_view roomDescription;  // "-" marks a corridor
    // Four characters whose codes are the rooms reached going north, south,
    // east and west; code 0 is no exit.
    std::string roomExits;
};

struct GameObject {
    std::string_view objectDescription;  // "*" a closed door, "#" an open one
    std::string_view objectKey;          // the noun that names it
    int objectLocation = NOT_IN_PLAY;    // room, CARRIED or NOT_IN_PLAY
};

// Indexed by room number 1 to 66 and object number 1 to 128; entry 0 unused.
using RoomTable = std::array<Room, kRoomCount + 1>;
using ObjectTable = std::array<GameObject, kObjectCount + 1>;

// Everything about one game in progress.
struct GameState {
    RoomTable rooms{};
    ObjectTable objects{};
    std::array<std::string_view, kVerbCount + 1> verbWords{};  // 1 = GO ... 9 = PUT

    int currentRoom = 0;
    int elevatorStop = 0;     // where the elevator's door lets the player out
    int carriedCount = 0;     // as last counted by GET
    int cartridgeInSlot = 0;  // cartridge last put into the computer's slot
    int chipsFitted = 0;
    int powerCellFitted = 0;
    std::string voicePrefix;

    // Set afresh by the parser every turn.
    std::string commandLine;
    std::string verbWord;
    std::string nounWord;
    int verbNumber = 0;
    int nounObject = 0;
};

inline bool isObjectNumber(int object) { return object >= 1 && object <= kObjectCount; }
inline int& locationOf(GameState& state, int object) {
    assert(isObjectNumber(object));
    return state.objects[object].objectLocation;
}
inline int locationOf(const GameState& state, int object) {
    assert(isObjectNumber(object));
    return state.objects[object].objectLocation;
}

inline bool isCarried(const GameState& state, int object) { return locationOf(state, object) == CARRIED; }
inline bool isInPlay(const GameState& state, int object) { return locationOf(state, object) != NOT_IN_PLAY; }
// Carried, or lying in the player's room.
inline bool isPresent(const GameState& state, int object) {
    const int location = locationOf(state, object);
    return location == CARRIED || location == state.currentRoom;
}

// A two-state thing changes state: `leaving` goes out of play and
// `arriving` takes its place at `location`.
inline void replaceObject(GameState& state, int leaving, int arriving, int location) {
    locationOf(state, leaving) = NOT_IN_PLAY;
    locationOf(state, arriving) = location;
}

// The room reached from `room` going `direction` (EXIT_NORTH ... EXIT_WEST); 0 for none.
inline int exitOf(const GameState& state, int room, int direction) {
    assert(room >= 1 && room <= kRoomCount && direction >= EXIT_NORTH && direction <= EXIT_WEST);
    return static_cast<unsigned char>(state.rooms[room].roomExits[direction - 1]);
}
inline void setExit(GameState& state, int room, int direction, int destination) {
    assert(room >= 1 && room <= kRoomCount && direction >= EXIT_NORTH && direction <= EXIT_WEST);
    state.rooms[room].roomExits[direction - 1] = static_cast<char>(destination);
}

// The lowest-numbered present object whose key is exactly `key`; 0 for none.
int findPresentObject(const GameState& state, std::string_view key);

}  // namespace vantaris
