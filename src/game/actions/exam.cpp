/*
 * Answers EXAM for the object in state.nounObject. A text from the stream's examination section
 * takes precedence; failing that, the first row of kRevealRules that applies prints its message
 * and moves objects, which is how hidden things come into play. No flag records a find: the rows
 * test the current object locations in GameState instead.
 */
#include <array>
#include <optional>
#include <string_view>

#include "actions/actions.hpp"
#include "world/names.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {

constexpr int kAlways = 0;  // a rule with no condition

// Where a rule puts an object: a room (or NOT_IN_PLAY), or wherever another
// object is at that moment.
struct Place {
    int room = NOT_IN_PLAY;
    // Nonzero takes precedence over room, and is looked up when the move is made, not when the
    // table is built.
    int whereObject = 0;
};
constexpr Place room(int number) { return {number, 0}; }
constexpr Place whereIs(int object) { return {NOT_IN_PLAY, object}; }
constexpr Place outOfPlay() { return {NOT_IN_PLAY, 0}; }

struct Move {
    int object = 0;  // 0: no move
    Place to{};
};

constexpr std::string_view kFound = "YOU FOUND SOMETHING.";
constexpr std::string_view kItIs = "IT'S ";

struct RevealRule {
    int examined;
    int whileOutOfPlay;           // fires only while this object is out of play
    std::string_view message;     // followed on the line by `describes`' description
    int describes;                // 0: nothing follows
    std::array<Move, 5> moves{};  // made in this order
};

// For objects without an examination text, tested in order.
constexpr std::array<RevealRule, 13> kRevealRules{{
    {kGarbageCan, kGarbagePile, kFound, 0, {{{kGarbagePile, room(kGarbageRoom)}}}},
    {kSmallCot, kMetalSlat, kFound, 0, {{{kMetalSlat, room(kDetentionCell)}}}},
    {kMetalBox, kAlways, kFound, 0, {{{kBoxSwitch, whereIs(kMetalBox)}}}},
    {kGarbagePile, kMagneticKey, kFound, 0, {{{kMagneticKey, room(kGarbageRoom)}, {kForm, room(kGarbageRoom)}}}},
    {kClosetTable, kCartridge3, kFound, 0, {{{kCartridge3, room(kTableCloset)}}}},
    {kLabTable, kLabNote, kFound, 0, {{{kLabNote, room(kElectronicsLab)}}}},
    {kOpenCabinet, kOrangeCard, kFound, 0, {{{kOrangeCard, room(kSecurityOffice)}, {kList, room(kSecurityOffice)}}}},
    {kStrangeDevice,
     kAlways,
     kItIs,
     kCloakingDevice,
     {{{kCloakingDevice, whereIs(kStrangeDevice)}, {kStrangeDevice, outOfPlay()}}}},
    {kCircuitBoard,
     kAlways,
     kItIs,
     kComputerCard,
     {{{kComputerCard, whereIs(kCircuitBoard)}, {kCircuitBoard, outOfPlay()}}}},
    {kOfficeDesk, kDeskDrawer, kFound, 0, {{{kDeskDrawer, room(kOffice)}}}},
    {kDeskDrawer, kDrawerNote, kFound, 0, {{{kDrawerNote, room(kOffice)}}}},
    {kBayPanel, kBaySwitch, kFound, 0, {{{kBaySwitch, room(kBayControlRoom)}, {kBaySign, room(kBayControlRoom)}}}},
    {kPodPanel,
     kRedButton,
     kFound,
     0,
     {{{kRedButton, room(kInsidePod)},
       {kBlueButton, room(kInsidePod)},
       {kGreenButton, room(kInsidePod)},
       {kYellowButton, room(kInsidePod)},
       {kWhiteButton, room(kInsidePod)}}}},
}};

// A conditional row stops applying while its hidden object is in play: the first EXAM of the
// garbage can brings in the pile, and the next, with the pile still there, matches no row and gets
// IT'S NORMAL.
bool applies(const GameState& state, const RevealRule& rule) {
    return rule.examined == state.nounObject &&
           (rule.whileOutOfPlay == kAlways || !isInPlay(state, rule.whileOutOfPlay));
}

// Each location is read as its move is made, so the order within a row matters. With the strange
// device in hand, the cloaking device first takes over its location, CARRIED, and then the strange
// device leaves play; the other way round both would end out of play.
void makeMoves(GameState& state, const RevealRule& rule) {
    for (const Move& move : rule.moves) {
        if (move.object == 0) continue;
        const int to = move.to.whereObject != 0 ? locationOf(state, move.to.whereObject) : move.to.room;
        locationOf(state, move.object) = to;
    }
}

}  // namespace

void handleExam(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;

    const std::optional<std::string_view> text =
        findSectionText(game.stream, TextSection::Examination, state.nounObject);
    // A lone * in the stream is a marker: the hint at writing is printed in its place.
    if (text) return console.printLine(*text == "*" ? "THERE'S WRITING ON IT" : *text);

    for (const RevealRule& rule : kRevealRules) {
        if (!applies(state, rule)) continue;
        // The line stays open here so that a description can follow IT'S on it.
        console.printText(rule.message);
        if (rule.describes != 0) console.printText(state.objects[rule.describes].objectDescription);
        console.endLine();
        makeMoves(state, rule);
        return;
    }
    console.printLine("IT'S NORMAL.");
}

}  // namespace vantaris
