/*
 * Holds the world as one flat table of 908 text items and hands them out by index. An item's
 * meaning comes from its position alone, so the starts and row counts in the stream's layout must
 * match the table exactly. The checks after the table prove this at compile time, along with the
 * range of each number that later serves as a room or object. Adding a row means raising its
 * section's count and moving every later start. Neighbouring string literals join into one item,
 * so a lost comma shortens the table and fails the size check.
 */
#include <cassert>

#include "world/data_stream.hpp"
#include "world/game_state.hpp"
#include "world/names.hpp"

namespace vantaris {

namespace {

// The whole world in stream order. The first 201 items are the detail block
// that five verbs scan; then rooms, objects and verb words, read at start-up.
// clang-format off
constexpr std::string_view kItems[] = {
    // Passage section: object, destination room.
    "6", "3",
    "7", "3",
    "9", "50",
    "12", "7",
    "17", "9",
    "20", "11",
    "21", "10",
    "25", "8",
    "31", "13",
    "34", "14",
    "40", "54",
    "35", "51",
    "51", "57",
    "52", "50",
    "55", "1",
    "56", "9",
    "63", "19",
    "73", "9",
    "79", "31",
    "86", "29",
    "94", "9",
    "100", "41",
    "103", "40",
    "106", "39",
    "111", "43",
    "114", "42",
    "115", "47",
    "117", "48",
    // Portable section: the objects GET accepts.
    "3", "15", "22", "32", "33", "36", "39", "40",
    "41", "46", "47", "48", "50", "59", "61", "65",
    "66", "67", "69", "71", "82", "84", "89", "90",
    "91", "92", "98", "99", "120", "121", "127",
    // Reading section: object, text.
    "15", "FROM DETENTION TO REPAIR, DEFECTS ON ESCAPE POD: COMMUNICATION MODULE/MAIN NAVIGATION MODULE/PRIMARY CLOAKING MODULE",
    "28", "AUTHORIZED PERSONNEL ONLY",
    "33", "RESEARCH TECHNICAL SECURITY CLEARANCE: 2",
    "39", 
        "COMPUTER ACCESS CODES"
        "                                                           "  // pads the heading to a full 80-column row
        "ALPHA: ORDERS|BETA: DAMAGE REPORT|GAMMA:INSTRUCTIONS CARTRIDGE|DELTA: COMPUTER OFF",
    "40", "COMPUTER SECTION AUTHORIZATION CARD",
    "59", "WORKSHOP AUTHORIZATION CARD",
    "61", "NAVIGATION CARD SENT TO ENGINEERING FOR TESTING",
    "66", "COMMUNCATIONS 447-A6",
    "71", "MAINFRAME MEMORY BURNT OUT",
    "87", "TOP SECURITY AREA",
    "92", "DANGER -> RADIOACTIVE <-",
    "98", "ALPHA CODE : MERIDIAN FOX",
    "105", "INSERT KEY FOR ADMISSION",
    "109", "BAY ATOMOSPHERE CONTROL",
    // Examination section: object, text ("*" marks writing).
    "3", "IT LOOKS PRETTY STRONG",
    "5", "IT LOOKS LOOSE",
    "18", "IT'S ROUND",
    "20", "IT LOOKS STURDY",
    "21", "IT LOOKS STURDY",
    "24", "IT LOOKS LIKE IT TURNS",
    "27", "IT'S IMPOSSIBLE TO GET THROUGH",
    "28", "*",
    "32", "IT'S WHITE",
    "33", "*",
    "47", "THEY ARE 4116'S",
    "68", "YOU CAN SEE THE LAUNCH BAY",
    "70", "IT'S SCREWED SHUT",
    "71", "*",
    "77", "IT'S INTO THE RED",
    "82", "IT'S EMPTY",
    "87", "*",
    "92", "*",
    "98", "*",
    "105", "*",
    "109", "*",
    "36", "IT'S OCTAGONAL",
    // Opening section: object, text.
    "1", "IT WON'T BUDGE",
    "8", "IT OPENS",
    "16", "IT'S A SLIDING DOOR",
    "22", "THERE'S NO WAY TO OPEN IT",
    "26", "IT'S A SLIDING DOOR",
    "37", "THERE APPEAR TO BE NO DRAWERS",
    "54", "IT WON'T OPEN",
    "57", "IT'S A SLIDING DOOR",
    "58", "IT SEEMS TO BE JAMMED",
    "62", "IT SEEMS TO BE LOCKED",
    "72", "IT'S A SLIDING DOOR",
    "75", "IT SEEMS TO BE LOCKED",
    "78", "IT SEEMS TO BE LOCKED",
    "82", "IT IS OPENED",
    "85", "IT SEEMS TO BE LOCKED",
    "89", "IT WON'T OPEN",
    "92", "EVERYTHING GOES BLACK AND YOU DIE",
    "93", "IT'S A SLIDING DOOR",
    "102", "IT SEEMS TO BE LOCKED",
    "110", "IT'S SEALED SHUT",
    "116", "IT'S SEALED SHUT",
    // Rooms 1 to 50: description, north, south, east, west.
    /*  1 */ "IN A DETENTION CELL", "0", "0", "2", "0",
    /*  2 */ "IN A SMALL BATHROOM", "0", "0", "0", "1",
    /*  3 */ "IN A NARROW AIR DUCT", "2", "0", "5", "4",
    /*  4 */ "IN AN INTERROGATION ROOM", "0", "52", "0", "50",
    /*  5 */ "IN A NARROW AIR DUCT", "6", "0", "0", "3",
    /*  6 */ "AT THE END OF AN AIR DUCT", "0", "5", "0", "0",
    /*  7 */ "IN A SMALL ROOM", "0", "51", "0", "0",
    /*  8 */ "AT THE END OF A CORRIDOR", "0", "0", "51", "0",
    /*  9 */ "IN AN ELEVATOR", "0", "0", "0", "0",
    /* 10 */ "IN A SMALL LADDERWAY", "0", "0", "52", "0",
    /* 11 */ "IN A SMALL LADDERWAY", "0", "55", "0", "0",
    /* 12 */ "IN A SMALL ROOM", "0", "0", "0", "55",
    /* 13 */ "IN A SMALL CLOSET", "12", "0", "0", "0",
    /* 14 */ "IN A SECURITY OFFICE", "0", "0", "0", "54",
    /* 15 */ "IN A COMPUTER ROOM", "57", "0", "0", "0",
    /* 16 */ "IN A SUPPLY ROOM", "0", "0", "0", "57",
    /* 17 */ "AT THE END OF A CORRIDOR", "0", "58", "22", "0",
    /* 18 */ "IN A SORAGE ROOM", "0", "0", "0", "58",
    /* 19 */ "IN A WORKSHOP", "59", "0", "0", "0",
    /* 20 */ "IN THE DAMAGE CONTROL ROOM", "21", "0", "59", "0",
    /* 21 */ "IN A SUPPLY ROOM", "0", "20", "0", "23",
    /* 22 */ "IN AN ELECTRONICS LAB", "0", "0", "0", "17",
    /* 23 */ "IN A COMPUTER ROOM", "0", "0", "21", "0",
    /* 24 */ "AT THE END OF A CORRIDOR", "0", "60", "0", "25",
    /* 25 */ "IN A SMALL OFFICE", "26", "0", "24", "0",
    /* 26 */ "IN A SMALL CLOSET", "0", "25", "0", "0",
    /* 27 */ "IN A POWER ROOM", "0", "0", "0", "60",
    /* 28 */ "IN THE CONTAINMENT ROOM", "0", "0", "60", "0",
    /* 29 */ "IN THE COMPONENT ROOM", "63", "0", "0", "0",
    /* 30 */ "AT THE END OF A CORRIDOR", "0", "0", "61", "0",
    /* 31 */ "IN A STORAGE ROOM", "30", "0", "0", "32",
    /* 32 */ "IN A SMALL CLOSET", "0", "0", "31", "0",
    /* 33 */ "IN A SORAGE ROOM", "0", "0", "0", "63",
    /* 34 */ "AT THE END OF A CORRIDOR", "0", "66", "64", "35",
    /* 35 */ "IN AN OFFICE", "0", "0", "34", "0",
    /* 36 */ "A THE BOTTOM OF A STAIRCASE", "0", "37", "0", "64",
    /* 37 */ "AT THE TOP OF A STAIRCASE", "36", "65", "0", "0",
    /* 38 */ "ON THE OBSERVATION DECK", "0", "0", "65", "0",
    /* 39 */ "AT THE END OF A CORRIDOR", "65", "0", "0", "0",
    /* 40 */ "IN THE BAY CONTROL ROOM", "0", "0", "0", "0",
    /* 41 */ "IN A WHITE ROOM", "0", "42", "66", "0",
    /* 42 */ "AT THE BAY ENTRANCE", "41", "0", "0", "0",
    /* 43 */ "LAUNCH BAY", "0", "45", "44", "0",
    /* 44 */ "IN THE LAUNCH BAY", "0", "46", "0", "43",
    /* 45 */ "IN THE LAUNCH BAY", "43", "0", "46", "0",
    /* 46 */ "IN THE POD BAY", "44", "0", "0", "45",
    /* 47 */ "OUTSIDE OF THE POD", "46", "0", "0", "0",
    /* 48 */ "INSIDE OF THE POD", "49", "0", "0", "47",
    /* 49 */ "IN THE POD'S COMPONENT ROOM", "0", "48", "0", "0",
    /* 50 */ "-", "0", "0", "4", "51",
    // Rooms 51 to 66: north, south, east, west; they share room 50's description.
    /* 51 */ "0", "0", "50", "8",
    /* 52 */ "4", "0", "53", "10",
    /* 53 */ "0", "0", "0", "52",
    /* 54 */ "53", "0", "14", "0",
    /* 55 */ "11", "56", "12", "0",
    /* 56 */ "55", "0", "0", "0",
    /* 57 */ "56", "15", "0", "16",
    /* 58 */ "17", "59", "18", "0",
    /* 59 */ "58", "0", "0", "20",
    /* 60 */ "24", "61", "27", "28",
    /* 61 */ "60", "0", "62", "30",
    /* 62 */ "0", "63", "0", "61",
    /* 63 */ "62", "0", "33", "0",
    /* 64 */ "0", "0", "36", "34",
    /* 65 */ "37", "39", "0", "38",
    /* 66 */ "34", "0", "0", "0",
    // Objects 1 to 128: description, start location, key ("+" is a door).
    /*   1 */ "*", "1", "+",
    /*   2 */ "A SMALL COT", "1", "COT",
    /*   3 */ "A METAL SLAT", "0", "SLAT",
    /*   4 */ "A SINK", "2", "SINK",
    /*   5 */ "A VENTILATOR PANEL", "2", "PANE",
    /*   6 */ "AN OPEN VENT", "0", "VENT",
    /*   7 */ "AN OPEN VENT", "4", "VENT",
    /*   8 */ "A VENTILATOR PANEL", "6", "PANE",
    /*   9 */ "AN OPEN VENT", "0", "VENT",
    /*  10 */ "A VIEW OF A HALLWAY", "6", "VIEW",
    /*  11 */ "*", "51", "+",
    /*  12 */ "#", "0", "+",
    /*  13 */ "A GARBAGE CAN", "7", "CAN",
    /*  14 */ "A PILE OF GARBAGE", "0", "GARB",
    /*  15 */ "SOME SORT OF FORM", "0", "FORM",
    /*  16 */ "*", "8", "+",
    /*  17 */ "#", "0", "DOOR",
    /*  18 */ "A BUTTON", "8", "BUTT",
    /*  19 */ "A SECURITY GUARD", "54", "GUAR",
    /*  20 */ "A LADDER", "10", "LADD",
    /*  21 */ "A LADDER", "11", "LADD",
    /*  22 */ "A SMALL METAL BOX", "12", "BOX",
    /*  23 */ "A SWITCH ON THE BOX", "0", "SWIT",
    /*  24 */ "A HANDLE IN THE WALL", "9", "HAND",
    /*  25 */ "#", "9", "DOOR",
    /*  26 */ "*", "0", "DOOR",
    /*  27 */ "A FORCE BARRIER", "56", "BARR",
    /*  28 */ "A SMALL SIGN", "56", "SIGN",
    /*  29 */ "A SMALL SLOT", "56", "SLOT",
    /*  30 */ "*", "12", "DOOR",
    /*  31 */ "#", "0", "DOOR",
    /*  32 */ "A LAB COAT", "13", "COAT",
    /*  33 */ "A SMALL BADGE", "13", "BADG",
    /*  34 */ "#", "53", "DOOR",
    /*  35 */ "AN OPEN VENT", "50", "VENT",
    /*  36 */ "A SMALL GADGET", "4", "GADG",
    /*  37 */ "A DESK", "14", "DESK",
    /*  38 */ "A CABINET", "14", "CABI",
    /*  39 */ "A LIST", "0", "LIST",
    /*  40 */ "AN ORANGE CARD", "0", "ORAN",
    /*  41 */ "A MAGNETIC KEY", "0", "KEY",
    /*  42 */ "AN OPEN CABINET", "0", "CABI",
    /*  43 */ "A BLACK SWITCH", "15", "BLAC",
    /*  44 */ "A SMALL SLOT", "15", "SLOT",
    /*  45 */ "A SPEAKER", "15", "SPEA",
    /*  46 */ "A REEL OF MAGNETIC TAPE", "16", "TAPE",
    /*  47 */ "EIGHT DIP CHIPS", "16", "CHIP",
    /*  48 */ "A CARTRIDGE MARKED 1", "16", "1",
    /*  49 */ "VOICES NEARBY", "53", "VOIC",
    /*  50 */ "A UNIVERSAL TRANSLATOR", "0", "TRAN",
    /*  51 */ "A HALLWA", "0", "HALL",
    /*  52 */ "#", "0", "+",
    /*  53 */ "A BUTTON", "50", "BUTT",
    /*  54 */ "*", "50", "+",
    /*  55 */ "#", "0", "+",
    /*  56 */ "#", "0", "+",
    /*  57 */ "*", "17", "+",
    /*  58 */ "A CABINET", "18", "CABI",
    /*  59 */ "A SMALL CARD", "0", "CARD",
    /*  60 */ "A TABLE", "22", "TABL",
    /*  61 */ "A NOTE", "0", "NOTE",
    /*  62 */ "*", "59", "+",
    /*  63 */ "#", "0", "+",
    /*  64 */ "A SMALL SLOT", "59", "SLOT",
    /*  65 */ "A CARTRIDGE MARKED 2", "19", "2",
    /*  66 */ "A CURCUIT BOARD", "0", "BOAR",
    /*  67 */ "A SWREWDRIVER", "19", "SCRE",
    /*  68 */ "A SCREEN", "20", "SCRE",
    /*  69 */ "A HAMMER", "21", "HAMM",
    /*  70 */ "A COMPUTER MAINFRAME", "23", "MAIN",
    /*  71 */ "A NOTE", "23", "NOTE",
    /*  72 */ "*", "24", "+",
    /*  73 */ "#", "0", "+",
    /*  74 */ "A BUTTON", "24", "BUTT",
    /*  75 */ "A DESK", "25", "DESK",
    /*  76 */ "A RED LEVER", "27", "LEVE",
    /*  77 */ "A METER", "27", "METE",
    /*  78 */ "*", "30", "+",
    /*  79 */ "#", "0", "+",
    /*  80 */ "A MAGNETIC LOCK", "30", "LOCK",
    /*  81 */ "A LOCKED CABINET", "28", "CABI",
    /*  82 */ "A POWER CELL CONTAINER", "31", "CONT",
    /*  83 */ "A TABLE", "32", "TABL",
    /*  84 */ "A CARTRIDGE MARKED 3", "0", "3",
    /*  85 */ "*", "63", "+",
    /*  86 */ "#", "0", "+",
    /*  87 */ "A SIGN", "63", "SIGN",
    /*  88 */ "A SLOT", "63", "SLOT",
    /*  89 */ "A STRANGE LOOKING DEVICE", "29", "DEVI",
    /*  90 */ "A CLOAKING DEVICE", "0", "CLOA",
    /*  91 */ "A POWER CELL", "29", "CELL",
    /*  92 */ "A SMALL BOX", "33", "BOX",
    /*  93 */ "*", "34", "DOOR",
    /*  94 */ "#", "0", "DOOR",
    /*  95 */ "A BUTTON", "34", "BUTT",
    /*  96 */ "A DESK", "35", "DESK",
    /*  97 */ "A DESK DRAWER", "0", "DRAW",
    /*  98 */ "A NOTE", "0", "NOTE",
    /*  99 */ "A FLIGHT SUIT", "41", "SUIT",
    /* 100 */ "#", "66", "+",
    /* 101 */ "A VIEW OF THE LAUNCH BAY", "38", "VIEW",
    /* 102 */ "*", "39", "+",
    /* 103 */ "#", "0", "+",
    /* 104 */ "AN OCTAGONAL HOLE", "39", "HOLE",
    /* 105 */ "A SIGN", "39", "SIGN",
    /* 106 */ "#", "40", "+",
    /* 107 */ "A CONTROL PANEL", "40", "PANE",
    /* 108 */ "A SWITCH", "0", "SWIT",
    /* 109 */ "A SIGN", "0", "SIGN",
    /* 110 */ "*", "42", "+",
    /* 111 */ "#", "0", "+",
    /* 112 */ "A RED LIGHT", "42", "LIGH",
    /* 113 */ "A GREEN LIGHT", "0", "LIGH",
    /* 114 */ "#", "43", "+",
    /* 115 */ "THE ESCAPE POD", "46", "POD",
    /* 116 */ "THE CLOSED POD DOOR", "47", "+",
    /* 117 */ "THE OPEN POD DOOR", "0", "+",
    /* 118 */ "A BUTTON", "47", "BUTT",
    /* 119 */ "A CONTROL PANEL", "48", "PANE",
    /* 120 */ "A CARTRIDGE MARKED 4", "48", "4",
    /* 121 */ "A NAVIGATION CARD", "32", "NAVI",
    /* 122 */ "A RED BUTTON", "0", "RED",
    /* 123 */ "A BLUE BUTTON", "0", "BLUE",
    /* 124 */ "A GREEN BUTTON", "0", "GREE",
    /* 125 */ "A YELLOW BUTTON", "0", "YELL",
    /* 126 */ "A WHITE BUTTON", "0", "WHIT",
    /* 127 */ "A COMPUTER CARD", "0", "COMP",
    /* 128 */ "A BUTTON", "17", "BUTT",
    // Verbs 1 to 9.
    "GO", "GET", "DROP", "READ", "EXAM", "OPEN", "PUSH", "TURN", "PUT",
};
// clang-format on

static_assert(std::size(kItems) == kStreamItemCount);
// Spot checks that each part of the stream begins where the layout says.
static_assert(kItems[kPortableStart] == "3" && kItems[kReadingStart] == "15");
// The starts follow from the rows before them: 87 + 14 * 2 = 115 for the examination texts, and
// 115 + 22 * 2 = 159 for the opening texts.
static_assert(kItems[kExaminationStart] == "3" && kItems[kOpeningStart] == "1");
// Item 201 is also where loadWorld lands after its skip. If the rooms began one item off, it would
// sooner or later read a description as an exit, and readNumber would throw at start-up.
static_assert(kItems[kRoomsStart] == "IN A DETENTION CELL");
// Room 50's description is item 201 + 49 * 5 = 446, five before the corridor rooms. It has to be
// the corridor mark, because loadWorld gives this same text to rooms 51 to 66.
static_assert(kItems[kCorridorRoomsStart - 5] == "-");
// Object 1 takes items 515 to 517: the closed-door mark, location 1 and the key "+", which
// loadWorld turns into DOOR.
static_assert(kItems[kObjectsStart] == "*" && kItems[kObjectsStart + 2] == "+");
// The 128 objects end at 515 + 128 * 3 = 899, and nine verbs from there fill the table up to item
// 907.
static_assert(kItems[kVerbsStart] == "GO" && kVerbsStart + kVerbCount == kStreamItemCount);  // the verbs come last
// Ten entries, because entry 0 is an empty filler that lets a verb number serve directly as the
// index. The loop below reads up to entry 9.
static_assert(kVerbWords.size() == kVerbCount + 1);
// The player's word is matched against the verbs loaded from this table, but the number found
// picks a handler ordered by kVerbWords. If the two orders differed, a typed verb would run
// another verb's handler.
static_assert([] {
    for (int verb = 1; verb <= kVerbCount; ++verb) {
        // Verb numbers start at 1 and items at 0, hence the - 1: GO is item 899 and PUT is item
        // 907.
        if (kItems[kVerbsStart + verb - 1] != kVerbWords[verb]) return false;
    }
    return true;
}());

// The item's digits as a number; -1 when it is not plain digits.
constexpr int numberAt(int index) {
    const std::string_view item = kItems[index];
    // Without this an empty item would skip the loop and come out as 0, which is a valid exit and
    // a valid location.
    if (item.empty()) return -1;
    int value = 0;
    for (const char digit : item) {
        // A sign is refused too, so "-1" cannot slip in as a number. The -1 returned lies below
        // every lower bound used in the checks that follow, so a text in a number's place fails
        // them.
        if (digit < '0' || digit > '9') return -1;
        // "128" grows as 1, 12, 128. A number too large for int would overflow, which a constant
        // expression does not allow, so the build would stop.
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Checks one column of a section: `count` rows, `stride` items apart, beginning at item `start`.
// Both bounds are included, and a count of 0 passes.
constexpr bool numbersWithin(int start, int count, int stride, int lowest, int highest) {
    // For the passage destinations, start 1, count 28 and stride 2 visit items 1, 3 and so on up
    // to 55; the next, 57, is no longer below 1 + 28 * 2.
    for (int item = start; item < start + count * stride; item += stride) {
        const int value = numberAt(item);
        if (value < lowest || value > highest) return false;
    }
    return true;
}

// What the code relies on when it indexes the tables with the world's numbers.
constexpr int kRoomItems = 5;    // description and four exits
// Must equal the number of reads loadWorld makes for each object, as kRoomItems must for rooms 1
// to 50.
constexpr int kObjectItems = 3;  // description, location, key
// 201 + 50 * 5 = 451. This ties the number of described rooms to the start of the rooms that have
// exits only.
static_assert(kRoomsStart + kDescribedRoomCount * kRoomItems == kCorridorRoomsStart);
// The even items 0 to 54 hold the object numbers. An entry that is not plain digits would
// otherwise show up only in play, when findPassage reaches it and readNumber throws.
static_assert(numbersWithin(kPassageStart, kPassageRows, 2, 1, kObjectCount));
// Zero is refused here, although a compass exit may be 0: an object that leads nowhere simply has
// no passage row, and findPassage then returns nothing.
static_assert(numbersWithin(kPassageStart + 1, kPassageRows, 2, 1, kRoomCount));
// One item per row, so the stride is 1 and the check covers items 56 to 86 without a gap.
static_assert(numbersWithin(kPortableStart, kPortableRows, 1, 1, kObjectCount));
// The stride of 2 steps over the texts and visits items 87 to 113. Were the section shifted by one
// item, texts would stand in these places, count as -1 and fail.
static_assert(numbersWithin(kReadingStart, kReadingRows, 2, 1, kObjectCount));
// Visits items 115 to 157. The object numbers need not rise from row to row, since findSectionText
// compares row after row; object 36 stands last here.
static_assert(numbersWithin(kExaminationStart, kExaminationRows, 2, 1, kObjectCount));
// Visits items 159 to 199; the text at 200 is the last item before the rooms.
static_assert(numbersWithin(kOpeningStart, kOpeningRows, 2, 1, kObjectCount));
// Each description interrupts the run of exits, so the rooms are checked one at a time, four
// neighbouring items each.
static_assert([] {
    for (int room = 0; room < kDescribedRoomCount; ++room) {
        // `room` counts from 0, so room 1 has its exits at 202 to 205 and room 50 at 447 to 450.
        // The upper bound matters because moveByCompass makes any exit other than 0 the current
        // room without a further test.
        if (!numbersWithin(kRoomsStart + room * kRoomItems + 1, kExitCount, 1, 0, kRoomCount)) return false;
    }
    return true;
}());
// These rooms have no descriptions, so one run covers them all: 515 - 451 = 64 items, four exits
// for each of the 16 rooms.
static_assert(numbersWithin(kCorridorRoomsStart, (kObjectsStart - kCorridorRoomsStart), 1, 0, kRoomCount));
// Locations are items 516, 519 and so on up to 897. CARRIED is shut out as a start location, which
// agrees with newGameState setting the carried count to 0.
static_assert(numbersWithin(kObjectsStart + 1, kObjectCount, kObjectItems, NOT_IN_PLAY, kRoomCount));
// Every object fits on one row of the location display's list; a longer one
// would wrap that list for ever.
static_assert([] {
    // Counts from 0 as well: object 1 has its description at item 515, object 128 at 896.
    for (int object = 0; object < kObjectCount; ++object) {
        // A description of exactly 77 characters still passes. "A VIEW OF THE LAUNCH BAY" has 24,
        // and the door marks "*" and "#" count as one.
        if (kItems[kObjectsStart + object * kObjectItems].size() > kLongestObjectDescription) return false;
    }
    return true;
}());

}  // namespace

// The view points into text that exists as long as the program runs, so loadWorld can keep
// descriptions, keys and verb words in the game state as views without copying them.
std::string_view streamItem(int index) {
    // readText has already thrown for a position past the end, so for reads through DataStream
    // this only restates the range.
    assert(index >= 0 && index < kStreamItemCount);
    return kItems[index];
}

}  // namespace vantaris
