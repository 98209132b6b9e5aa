/*
 * Fills the game's tables by reading the world data straight through, then sets the start values.
 * Nothing but the order of reads tells the items apart, so each loop must take exactly its share:
 * 201 skipped, 250 and 64 for rooms, 384 for objects, 9 for verbs, 908 in all.
 */
#include "world/loading.hpp"

#include "console/console.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

std::string readExits(DataStream& stream) {
    std::string exits(kExitCount, '\0');
    // Room numbers go up to 66, so each fits in one character; exitOf turns it back into a number.
    for (char& exit : exits) exit = static_cast<char>(stream.readNumber());
    return exits;
}

}  // namespace

void loadWorld(GameState& state, DataStream& stream, Console& console) {
    stream.skipItems(kRoomsStart);
    for (int room = 1; room <= kDescribedRoomCount; ++room) {
        state.rooms[room].roomDescription = stream.readText();
        state.rooms[room].roomExits = readExits(stream);
    }
    for (int room = kDescribedRoomCount + 1; room <= kRoomCount; ++room) {
        state.rooms[room].roomExits = readExits(stream);
        state.rooms[room].roomDescription = state.rooms[kDescribedRoomCount].roomDescription;
    }
    for (int object = 1; object <= kObjectCount; ++object) {
        GameObject& entry = state.objects[object];
        entry.objectDescription = stream.readText();
        entry.objectLocation = stream.readNumber();
        const std::string_view key = stream.readText();
        entry.objectKey = key == "+" ? std::string_view("DOOR") : key;
    }
    console.clearScreen();
    for (int verb = 1; verb <= kVerbCount; ++verb) state.verbWords[verb] = stream.readText();
}

// Object locations are not reset here; they come from loadWorld.
void newGameState(GameState& state) {
    state.currentRoom = kDetentionCell;
    state.carriedCount = 0;
    state.elevatorStop = kElevator;  // before the first ride the car's door leads back into it
    state.voicePrefix = "A VOICE SAYS:";
}

}  // namespace vantaris
