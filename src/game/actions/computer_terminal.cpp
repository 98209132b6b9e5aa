#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "actions/computer_terminal.hpp"

namespace vantaris {

namespace {

// The code written on the note that ALPHA asks for.
constexpr std::string_view kComputerCode = "MERIDIAN FOX";

struct CartridgeLine {
    int cartridge;
    std::string_view text;
};

// What GAMMA prints after "CARTRIDGE OUTPUT:" for the cartridge in the slot.
// Cartridge 4's legend does not match what the pod's buttons really do; it is
// only text.
constexpr std::array<CartridgeLine, 8> kCartridgeOutput{{
    {1, "FIRST YOU MUST ACCESS THE POD WITH THE RIGHT CODE."},
    {2, "ALL OCCUPANTS MUST WEAR FLIGHT SUITS."},
    {3, "ALL POD ELECTRONIC PARTS MUST BE IN THE POD COMPONENT ROOM."},
    {4, "POD CONTROLS:"},
    {4, " POWER: BLUE"},
    {4, " POD DOOR: GREEN"},
    {4, " DESTRUCT: YELLOW"},
    {4, " LAUNCH: RED"},
}};

void showCartridgeOutput(Game& game) {
    const int cartridge = game.state.cartridgeInSlot;
    if (cartridge == 0) return game.console.printLine("NO CARTRIDGE IN SLOT");
    game.console.printLine("CARTRIDGE OUTPUT:");
    for (const CartridgeLine& line : kCartridgeOutput) {
        if (line.cartridge == cartridge) game.console.printLine(line.text);
    }
}

}  // namespace

// Whole typed lines count, blanks and commas included. A wrong code after
// ALPHA is not refused as such: it is answered as the next command.
void runComputerTerminal(Game& game) {
    Console& console = game.console;
    for (;;) {
        std::string command = console.inputLine("COMPUTER COMMAND: ");
        if (command == "ALPHA") {
            std::string code = console.inputLine("CODE: ");
            if (code == kComputerCode) {
                console.printLine(kPodAccessCode);
                continue;
            }
            command = std::move(code);
        }
        if (command == "BETA") {
            console.printLine("PORT ENGINE TUBE, ESCAPE POD");
        } else if (command == "DELTA") {
            return console.printLine("COMPUTER OFF");
        } else if (command == "GAMMA") {
            showCartridgeOutput(game);
        } else {
            console.printLine("ERROR");
        }
    }
}

}  // namespace vantaris
