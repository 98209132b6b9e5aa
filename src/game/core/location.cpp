/*
 * Draws the location block and the inventory from the game state onto the console. showLocation
 * starts at the top left and writes over what is there, so fillRow pads its text rows with blanks
 * before they end. The object and exit lists print each item with a trailing separator and leave
 * it to closeList to turn the last one into a full stop. showInventory instead prints from
 * wherever the cursor's row is, one object to a line.
 */
#include "core/location.hpp"

#include <array>
#include <string>
#include <string_view>

namespace vantaris {

namespace {

// closeList steps back over exactly these two characters, so a separator of another length needs a
// change there too.
constexpr std::string_view kSeparator = ", ";
// The block's last row, a line of dashes.
constexpr std::size_t kDashedRowLength = 77;

// Blanks up to column 79, leaving the cursor in column 80 so that earlier
// text on the row cannot show through.
void fillRow(Console& console) { console.printText(std::string(kScreenColumns - console.cursorColumn(), ' ')); }

std::string_view shownAs(std::string_view description) {
    if (description == "*") return "A CLOSED DOOR";
    if (description == "#") return "AN OPEN DOOR";
    return description;
}

// Replaces the last ", " with a full stop, or says the list was empty.
void closeList(Console& console, bool listedAny, std::string_view emptyText) {
    if (listedAny) {
        // After "YOU SEE:LAMP, " the cursor is in column 15; two steps back reach the comma in
        // column 13, which the full stop overwrites.
        console.printText(std::string{CURSOR_LEFT, CURSOR_LEFT});
        console.printText(".");
    } else {
        console.printText(emptyText);
    }
    fillRow(console);
    console.endLine();
}

void showObjectList(Game& game) {
    Console& console = game.console;
    console.printText("YOU SEE:");
    bool listedAny = false;
    for (int object = 1; object <= kObjectCount; ++object) {
        if (locationOf(game.state, object) != game.state.currentRoom) continue;
        const std::string_view item = shownAs(game.state.objects[object].objectDescription);
        // Leaves room for the item and its separator without a wrap: 10 characters fit from column
        // 68, with the cursor ending in column 80, but from column 69 they go to the next row.
        while (static_cast<int>(item.size()) + console.cursorColumn() + 1 >= kScreenColumns) {
            fillRow(console);
            console.endLine();
        }
        console.printText(item);
        console.printText(kSeparator);
        listedAny = true;
    }
    closeList(console, listedAny, "NOTHING.");
}

// The compass exits the block lists, a bit each, north first.
unsigned listedExits(const Game& game) {
    unsigned exits = 0;
    for (int direction = EXIT_NORTH; direction <= EXIT_WEST; ++direction) {
        // Exits north and east alone give 1 + 4 = 5.
        if (exitOf(game.state, game.state.currentRoom, direction) != 0) exits |= 1U << (direction - 1);
    }
    return exits;
}

void showExits(Game& game) {
    static constexpr std::array<std::string_view, kExitCount> kDirections{"NORTH", "SOUTH", "EAST", "WEST"};
    Console& console = game.console;
    console.printText("YOU CAN GO ");
    bool listedAny = false;
    // No check for room on the row is needed here: even with all four exits the text and
    // separators take 37 cells.
    for (int direction = EXIT_NORTH; direction <= EXIT_WEST; ++direction) {
        if (exitOf(game.state, game.state.currentRoom, direction) == 0) continue;
        console.printText(kDirections[direction - 1]);
        console.printText(kSeparator);
        listedAny = true;
    }
    closeList(console, listedAny, "NOWHERE.");
}

}  // namespace

void showLocation(Game& game) {
    Console& console = game.console;
    console.moveCursor(1, 1);
    console.printText("YOU ARE ");
    const std::string_view description = game.state.rooms[game.state.currentRoom].roomDescription;
    const std::string_view name = description == "-" ? "IN A CORRIDOR" : description;
    console.printText(name);
    fillRow(console);
    console.endLine();
    showObjectList(game);
    showExits(game);
    console.printLine(std::string(kDashedRowLength, '-'));
    // The listener is optional and hears of the room once the whole block is on the screen, with
    // the name as shown, so "-" reaches it as "IN A CORRIDOR".
    if (game.places != nullptr) {
        game.places->placeShown(game.state.currentRoom, name, listedExits(game), game.state.commandLine);
    }
}

void showInventory(Game& game) {
    Console& console = game.console;
    console.printLine("YOU HAVE:");
    bool listedAny = false;
    for (int object = 1; object <= kObjectCount; ++object) {
        if (!isCarried(game.state, object)) continue;
        console.printLine(game.state.objects[object].objectDescription);
        listedAny = true;
    }
    if (!listedAny) console.printLine("NOTHING.");
}

}  // namespace vantaris
