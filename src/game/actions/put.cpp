#include <array>
#include <string>
#include <string_view>

#include "actions/actions.hpp"
#include "core/words.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

// The small card opens two doors, each through the slot beside it.

void takeOut(GameState& state, int object) { locationOf(state, object) = NOT_IN_PLAY; }

// A cartridge in the slot is gone for good; the slot only remembers the last one.
void insertCartridge(GameState& state, int cartridge, int number) {
    takeOut(state, cartridge);
    state.cartridgeInSlot = number;
}

struct PutPair {
    int object;
    int target;
    std::string_view message;
    void (*changes)(GameState&);
};

// Tested from the top; the first pair matching both objects acts.
constexpr std::array<PutPair, 11> kPairs{{
    {kOrangeCard, kBarrierSlot, "THE BARRIER VANISHES AND YOU WALK PAST.",
     [](GameState& s) { s.currentRoom = kPastTheBarrier; }},
    {kCartridge1, kCartridgeSlot, "O.K.", [](GameState& s) { insertCartridge(s, kCartridge1, 1); }},
    {kGadget, kOctagonalHole, "THE DOOR OPENS",
     [](GameState& s) {
         replaceObject(s, kClosedHoleDoor, kOpenHoleDoor, kHoleRoom);
         takeOut(s, kOctagonalHole);
     }},
    {kCartridge2, kCartridgeSlot, "O.K.", [](GameState& s) { insertCartridge(s, kCartridge2, 2); }},
    {kCartridge3, kCartridgeSlot, "O.K.", [](GameState& s) { insertCartridge(s, kCartridge3, 3); }},
    {kCartridge4, kCartridgeSlot, "O.K.", [](GameState& s) { insertCartridge(s, kCartridge4, 4); }},
    {kSmallCard, kFirstCardSlot, "THE DOOR OPENS",
     [](GameState& s) { replaceObject(s, kClosedFirstCardDoor, kOpenFirstCardDoor, kFirstCardRoom); }},
    {kChips, kComputerCard, "O.K.",
     [](GameState& s) {
         s.chipsFitted = 1;
         takeOut(s, kChips);
     }},
    {kPowerCell, kPowerCellContainer, "O.K.",
     [](GameState& s) {
         takeOut(s, kPowerCell);
         s.powerCellFitted = 1;
     }},
    {kMagneticKey, kMagneticLock, "THE DOOR OPENS",
     [](GameState& s) {
         takeOut(s, kMagneticLock);
         takeOut(s, kMagneticKey);
         replaceObject(s, kClosedLockDoor, kOpenLockDoor, kLockRoom);
     }},
    // The second card door opens with a plain "O.K.".
    {kSmallCard, kSecondCardSlot, "O.K.",
     [](GameState& s) { replaceObject(s, kClosedSecondCardDoor, kOpenSecondCardDoor, kSecondCardRoom); }},
}};

}  // namespace

// The command names what is put; the target comes from the answer to
// INTO WHAT and must be present, like any noun.
void handlePut(Game& game) {
    GameState& state = game.state;
    const std::string answer = game.console.inputValue("INTO WHAT");
    const int target = findPresentObject(state, significantPart(answer));
    if (target == 0) return notUnderstood(game);
    for (const PutPair& pair : kPairs) {
        if (pair.object == state.nounObject && pair.target == target) {
            pair.changes(state);
            return game.console.printLine(pair.message);
        }
    }
    game.console.printLine("IT WON'T FIT.");
}

}  // namespace vantaris
