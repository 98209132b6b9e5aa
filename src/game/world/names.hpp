/*
 * Gives compile-time names to the verb words and to the room and object numbers that index the
 * game state's tables. A number is also a row position in the world data, so moving a row there
 * means changing its constant here, along with the passages, exits and section rows that mention
 * it. A thing with two states has two numbers, and replaceObject swaps them by sending one to
 * location 0 and putting the other in its place.
 */
#pragma once

// The rooms and objects that the game's rules name, one name each. The
// numbers are the rows of the world data (rooms 1 to 66, objects 1 to 128);
// everything else about them lives in that data.

#include <array>
#include <string_view>

namespace vantaris {

// The verb words by verb number, 1 = GO to 9 = PUT, as the world data's last
// items hold them (checked there): the parser's handlers follow this order.
inline constexpr auto kVerbWords =
    std::to_array<std::string_view>({"", "GO", "GET", "DROP", "READ", "EXAM", "OPEN", "PUSH", "TURN", "PUT"});

// Rooms.
inline constexpr int kDetentionCell = 1;
inline constexpr int kBathroom = 2;
inline constexpr int kDuctEnd = 6;
inline constexpr int kGarbageRoom = 7;
inline constexpr int kDetentionStop = 8;  // the elevator's four stops
inline constexpr int kRepairStop = 17;
inline constexpr int kEngineeringStop = 24;
inline constexpr int kLaunchBayStop = 34;
// All four compass exits of room 9 are 0 in the world data. The open doors at the four stops,
// objects 17, 56, 73 and 94, have passage rows leading here.
inline constexpr int kElevator = 9;
inline constexpr int kRoomWithCloset = 12;
inline constexpr int kSecurityOffice = 14;
inline constexpr int kStorageRoom = 18;
inline constexpr int kElectronicsLab = 22;
inline constexpr int kMainframeRoom = 23;
inline constexpr int kLockRoom = 30;
inline constexpr int kTableCloset = 32;
inline constexpr int kOffice = 35;
inline constexpr int kHoleRoom = 39;
// Has no compass exits either: object 103 leads in from room 39, and object 106 leads back.
inline constexpr int kBayControlRoom = 40;
inline constexpr int kBayEntrance = 42;
inline constexpr int kOutsidePod = 47;
inline constexpr int kInsidePod = 48;
inline constexpr int kPodComponentRoom = 49;
// Described as "-", the corridor mark, which loadWorld copies to rooms 51 to 66.
inline constexpr int kCellCorridor = 50;
inline constexpr int kCorridorToSmallRoom = 51;
// Room 57 has a north exit to 56, but 56 starts with none to the south. The passage row into 57
// belongs to object 51, which starts out of play.
inline constexpr int kPastTheBarrier = 57;
inline constexpr int kFirstCardRoom = 59;
inline constexpr int kSecondCardRoom = 63;

// Objects. A two-state thing is two objects, named for their states.
inline constexpr int kClosedCellDoorInside = 1;
inline constexpr int kSmallCot = 2;
inline constexpr int kMetalSlat = 3;
inline constexpr int kBathroomPanel = 5;
// Starts at location 0 while the panel, object 5, lies in room 2. Its passage row leads to room 3,
// which no compass exit of room 2 does.
inline constexpr int kBathroomVent = 6;
inline constexpr int kDuctPanel = 8;
inline constexpr int kDuctVent = 9;
inline constexpr int kClosedCorridorDoor = 11;
inline constexpr int kOpenCorridorDoor = 12;
inline constexpr int kGarbageCan = 13;
inline constexpr int kGarbagePile = 14;
inline constexpr int kForm = 15;
inline constexpr int kClosedDoorAtDetention = 16;
inline constexpr int kOpenDoorAtDetention = 17;
inline constexpr int kButtonAtDetention = 18;
inline constexpr int kSecurityGuard = 19;
inline constexpr int kMetalBox = 22;
inline constexpr int kBoxSwitch = 23;  // a fixture, but it travels with the box
inline constexpr int kHandle = 24;
inline constexpr int kOpenElevatorDoor = 25;  // the car's door, in room 9
inline constexpr int kClosedElevatorDoor = 26;
inline constexpr int kForceBarrier = 27;
inline constexpr int kBarrierSlot = 29;
inline constexpr int kClosedClosetDoor = 30;
inline constexpr int kOpenClosetDoor = 31;
inline constexpr int kLabCoat = 32;
inline constexpr int kSmallBadge = 33;
// Marked "#" and placed in room 53, so it starts as an open door; its passage row leads to room
// 14.
inline constexpr int kSecurityOfficeDoor = 34;
inline constexpr int kGadget = 36;
inline constexpr int kSecurityCabinet = 38;
inline constexpr int kList = 39;
inline constexpr int kOrangeCard = 40;
inline constexpr int kMagneticKey = 41;
// Has the same key, CABI, as the closed cabinet 38. If both were in the room, the noun would find
// 38, the lower number.
inline constexpr int kOpenCabinet = 42;
inline constexpr int kBlackSwitch = 43;
inline constexpr int kCartridgeSlot = 44;
inline constexpr int kChips = 47;
inline constexpr int kCartridge1 = 48;
inline constexpr int kTranslator = 50;
// The cell door takes four objects, because an object has only one location: 1 and 52 are its
// states in the cell, 54 and 55 those in the corridor. The open ones lead to rooms 50 and 1.
inline constexpr int kOpenCellDoorInside = 52;
inline constexpr int kCellButton = 53;
inline constexpr int kClosedCellDoorOutside = 54;
inline constexpr int kOpenCellDoorOutside = 55;
inline constexpr int kOpenDoorAtRepair = 56;
inline constexpr int kClosedDoorAtRepair = 57;
inline constexpr int kJammedCabinet = 58;
inline constexpr int kSmallCard = 59;
inline constexpr int kLabTable = 60;
inline constexpr int kLabNote = 61;
inline constexpr int kClosedFirstCardDoor = 62;
inline constexpr int kOpenFirstCardDoor = 63;
inline constexpr int kFirstCardSlot = 64;
inline constexpr int kCartridge2 = 65;
inline constexpr int kCircuitBoard = 66;
// Shares the key SCRE with object 68, the screen in room 20; with both present the noun means this
// one.
inline constexpr int kScrewdriver = 67;
inline constexpr int kHammer = 69;
inline constexpr int kMainframe = 70;
inline constexpr int kClosedDoorAtEngineering = 72;
inline constexpr int kOpenDoorAtEngineering = 73;
inline constexpr int kButtonAtEngineering = 74;
inline constexpr int kRedLever = 76;
inline constexpr int kClosedLockDoor = 78;
inline constexpr int kOpenLockDoor = 79;
inline constexpr int kMagneticLock = 80;
inline constexpr int kPowerCellContainer = 82;
inline constexpr int kClosetTable = 83;
inline constexpr int kCartridge3 = 84;
inline constexpr int kClosedSecondCardDoor = 85;
inline constexpr int kOpenSecondCardDoor = 86;
inline constexpr int kSecondCardSlot = 88;
inline constexpr int kStrangeDevice = 89;
inline constexpr int kCloakingDevice = 90;
inline constexpr int kPowerCell = 91;
inline constexpr int kSmallBox = 92;
inline constexpr int kClosedDoorAtLaunchBay = 93;
inline constexpr int kOpenDoorAtLaunchBay = 94;
inline constexpr int kButtonAtLaunchBay = 95;
inline constexpr int kOfficeDesk = 96;
inline constexpr int kDeskDrawer = 97;
inline constexpr int kDrawerNote = 98;
inline constexpr int kFlightSuit = 99;
inline constexpr int kClosedHoleDoor = 102;
inline constexpr int kOpenHoleDoor = 103;
inline constexpr int kOctagonalHole = 104;
inline constexpr int kBayPanel = 107;
inline constexpr int kBaySwitch = 108;
inline constexpr int kBaySign = 109;
inline constexpr int kClosedBayDoor = 110;
inline constexpr int kOpenBayDoor = 111;
inline constexpr int kRedLight = 112;
inline constexpr int kGreenLight = 113;
inline constexpr int kClosedPodDoor = 116;
inline constexpr int kOpenPodDoor = 117;
inline constexpr int kPodButton = 118;
inline constexpr int kPodPanel = 119;
inline constexpr int kCartridge4 = 120;
inline constexpr int kNavigationCard = 121;
// The five coloured buttons start out of play and answer to their colours, RED to WHIT, while the
// button outside the pod answers to BUTT.
inline constexpr int kRedButton = 122;
inline constexpr int kBlueButton = 123;
inline constexpr int kGreenButton = 124;   // in the pod while its power is off
inline constexpr int kYellowButton = 125;  // in the pod while its door is open
inline constexpr int kWhiteButton = 126;
inline constexpr int kComputerCard = 127;
inline constexpr int kButtonAtRepair = 128;

}  // namespace vantaris
