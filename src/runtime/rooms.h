#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "runtime/numbers.h"

namespace tarsel {

/// Consecutive hotspot numbers; none when left out.
struct HotspotRange {
    int first = 0;
    int last = -1;

    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

/// One room frame of the main game clip. Its art is `art/room<n>/room.svg`.
struct RoomRow {
    std::string_view clipName;
    HotspotRange armed;
    HotspotRange extra;
    HotspotRange neverReopened;  ///< Armed like the others, but a continued game starts outside it.
    std::optional<Room> parent;  ///< Where the left arrow leads.
};

inline constexpr std::array<RoomRow, Room::last> roomRows{{
    {.clipName = "Clip1", .armed = {1, 14}},
    {.clipName = "Clip2", .armed = {15, 21}, .neverReopened = {43, 43}, .parent = Room{1}},
    {.clipName = "Clip3", .armed = {22, 34}, .neverReopened = {21, 21}, .parent = Room{2}},
    {.clipName = "Clip4", .armed = {35, 42}, .neverReopened = {43, 43}, .parent = Room{2}},
    {.clipName = "Clip5", .armed = {45, 54}, .extra = {98, 100}, .parent = Room{2}},
    {.clipName = "Clip7", .armed = {64, 81}, .parent = Room{5}},
    {.clipName = "Clip6",
     .armed = {55, 63},
     .extra = {96, 97},
     .neverReopened = {101, 101},
     .parent = Room{6}},
    {.clipName = "Clip8", .armed = {82, 95}, .parent = Room{6}},
}};

constexpr const RoomRow& rowOf(Room room) {
    return roomRows.at(room.number - 1);
}

}  // namespace tarsel
