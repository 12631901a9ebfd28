/*
 * Keeps the map of grooves and applies it to moves, and tells when suns and moons have changed
 * lanes.
 */
#include "episodes/room3/sun_and_moon.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarsel::room3 {
namespace {

// Each groove, once.
constexpr std::pair<int, int> grooves[]{{1, 2},  {2, 3},  {3, 4},   {4, 9},   {5, 6},   {6, 7},   {7, 8},
                                        {8, 14}, {9, 10}, {10, 11}, {10, 13}, {11, 12}, {12, 13}, {12, 14}};

}  // namespace

bool SunAndMoon::linked(int cell, int other) {
    // A groove is listed one way round but works both ways: linked(9, 4) matches {4, 9}.
    return std::any_of(std::begin(grooves), std::end(grooves), [&](const auto& groove) {
        return groove == std::pair{cell, other} || groove == std::pair{other, cell};
    });
}

void SunAndMoon::move(int from, int to) {
    if (!canMove(from, to)) throw std::logic_error("no such move");
    // The target holds 0 here, so the swap leaves the old hollow free.
    std::swap(discs_.at(from - 1), discs_.at(to - 1));
}

bool SunAndMoon::solved() const {
    for (int cell = 1; cell <= discCount; ++cell) {
        const bool sunLane = cell <= discCount / 2;
        // isSun(0) is true, so without the first test an empty hollow 5 would pass as holding a
        // sun.
        if (discOn(cell) == 0 || isSun(discOn(cell)) == sunLane) return false;
    }
    return true;
}

}  // namespace tarsel::room3
