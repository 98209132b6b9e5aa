#include <array>
#include <optional>
#include <string_view>

#include "actions/actions.hpp"
#include "core/ending.hpp"
#include "world/names.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

// What a case needs besides its object: an object in hand and an object out
// of play (0: no such need).
struct Needs {
    int carried = 0;
    int outOfPlay = 0;
};

struct Move {
    int object = 0;  // 0: no move
    int to = NOT_IN_PLAY;
};

struct OpeningCase {
    int object;
    Needs needs;
    std::string_view message;  // empty: nothing more is printed
    std::array<Move, 2> moves{};
    bool kills = false;  // the game ends in failure afterwards
};

// Tested in order after the object's own opening text; the first case whose
// object and needs match finishes the command.
constexpr std::array<OpeningCase, 11> kOpeningCases{{
    {kBathroomPanel,
     {.carried = kMetalSlat},
     "IT OPENS.",
     {{{kBathroomPanel, NOT_IN_PLAY}, {kBathroomVent, kBathroom}}}},
    {kBathroomPanel, {}, "IT WON'T BUDGE"},                                      // without the slat
    {kDuctPanel, {}, "", {{{kDuctPanel, NOT_IN_PLAY}, {kDuctVent, kDuctEnd}}}},  // its text said IT OPENS
    {kSecurityCabinet, {}, "IT OPENS.", {{{kSecurityCabinet, NOT_IN_PLAY}, {kOpenCabinet, kSecurityOffice}}}},
    {kClosedCorridorDoor,
     {},
     "O.K.",
     {{{kClosedCorridorDoor, NOT_IN_PLAY}, {kOpenCorridorDoor, kCorridorToSmallRoom}}}},
    {kJammedCabinet, {.carried = kHammer}, "SOMETHING FALLS OUT.", {{{kSmallCard, kStorageRoom}}}},
    {kClosedClosetDoor, {}, "O.K.", {{{kClosedClosetDoor, NOT_IN_PLAY}, {kOpenClosetDoor, kRoomWithCloset}}}},
    {kMainframe,
     {.carried = kScrewdriver, .outOfPlay = kCircuitBoard},
     "YOU FOUND SOMETHING.",
     {{{kCircuitBoard, kMainframeRoom}}}},
    {kSecurityGuard, {}, "", {}, true},
    {kMetalBox, {}, "YOU CAN'T OPEN THAT."},
    {kSmallBox, {}, "", {}, true},
}};

bool met(const GameState& state, const Needs& needs) {
    if (needs.carried != 0 && !isCarried(state, needs.carried)) return false;
    if (needs.outOfPlay != 0 && isInPlay(state, needs.outOfPlay)) return false;
    return true;
}

}  // namespace

void handleOpen(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;
    const int object = state.nounObject;

    const std::optional<std::string_view> text = findSectionText(game.stream, TextSection::Opening, object);
    if (text) console.printLine(*text);

    for (const OpeningCase& opening : kOpeningCases) {
        if (opening.object != object || !met(state, opening.needs)) continue;
        if (!opening.message.empty()) console.printLine(opening.message);
        for (const Move& move : opening.moves) {
            if (move.object != 0) locationOf(state, move.object) = move.to;
        }
        if (opening.kills) endInFailure(game);
        return;
    }
    // Anything else has no answer beyond its text, if any: the location is
    // simply drawn again.
}

}  // namespace vantaris
