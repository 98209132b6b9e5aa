#pragma once

#include <array>
#include <string_view>

#include "world/names.hpp"

namespace vantaris {

// One of the elevator's stops: the answer that chooses it, its room, the
// button that calls the car there, and its door in both states.
struct ElevatorStop {
    std::string_view answer;
    int room;
    int callButton;
    int closedDoor;
    int openDoor;
    // Riding in through the open door closes it behind the player; the
    // detention stop's stays open until the car is left.
    bool closesBehindRider;
};

// TURN compares the answer with the stops in this order, exactly as typed;
// GO closes every stop's door when the car is left; PUSH on a call button
// opens its door.
inline constexpr std::array<ElevatorStop, 4> kElevatorStops{{
    {"DETENTION", kDetentionStop, kButtonAtDetention, kClosedDoorAtDetention, kOpenDoorAtDetention, false},
    {"REPAIR", kRepairStop, kButtonAtRepair, kClosedDoorAtRepair, kOpenDoorAtRepair, true},
    {"LAUNCH BAY", kLaunchBayStop, kButtonAtLaunchBay, kClosedDoorAtLaunchBay, kOpenDoorAtLaunchBay, true},
    {"ENGINEERING", kEngineeringStop, kButtonAtEngineering, kClosedDoorAtEngineering, kOpenDoorAtEngineering, true},
}};

}  // namespace vantaris
