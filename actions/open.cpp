#include <array>
#include <optional>
#include <string_view>

#include "actions/actions.hpp"
#include "loop/turn_loop.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

constexpr int kMetalSlat = 3;
constexpr int kBathroomPanel = 5;
constexpr int kBathroomVent = 6;
constexpr int kDuctPanel = 8;
constexpr int kDuctVent = 9;
constexpr int kSecurityCabinet = 38;
constexpr int kOpenCabinet = 42;
constexpr int kCorridorDoorClosed = 11;
constexpr int kCorridorDoorOpen = 12;
constexpr int kJammedCabinet = 58;
constexpr int kHammer = 69;
constexpr int kSmallCard = 59;
constexpr int kClosetDoorClosed = 30;
constexpr int kClosetDoorOpen = 31;
constexpr int kMainframe = 70;
constexpr int kScrewdriver = 67;
constexpr int kCircuitBoard = 66;
constexpr int kSecurityGuard = 19;
constexpr int kMetalBox = 22;
constexpr int kSmallBox = 92;

constexpr int kBathroom = 2;
constexpr int kDuctEnd = 6;
constexpr int kSecurityOffice = 14;
constexpr int kCorridorToSmallRoom = 51;
constexpr int kStorageRoom = 18;
constexpr int kRoomWithCloset = 12;
constexpr int kMainframeRoom = 23;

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
    {kBathroomPanel, {.carried = kMetalSlat}, "IT OPENS.",
     {{{kBathroomPanel, NOT_IN_PLAY}, {kBathroomVent, kBathroom}}}},
    {kBathroomPanel, {}, "IT WON'T BUDGE"},  // without the slat
    {kDuctPanel, {}, "", {{{kDuctPanel, NOT_IN_PLAY}, {kDuctVent, kDuctEnd}}}},  // its text said IT OPENS
    {kSecurityCabinet, {}, "IT OPENS.", {{{kSecurityCabinet, NOT_IN_PLAY}, {kOpenCabinet, kSecurityOffice}}}},
    {kCorridorDoorClosed, {}, "O.K.",
     {{{kCorridorDoorClosed, NOT_IN_PLAY}, {kCorridorDoorOpen, kCorridorToSmallRoom}}}},
    {kJammedCabinet, {.carried = kHammer}, "SOMETHING FALLS OUT.", {{{kSmallCard, kStorageRoom}}}},
    {kClosetDoorClosed, {}, "O.K.", {{{kClosetDoorClosed, NOT_IN_PLAY}, {kClosetDoorOpen, kRoomWithCloset}}}},
    {kMainframe, {.carried = kScrewdriver, .outOfPlay = kCircuitBoard}, "YOU FOUND SOMETHING.",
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
