/*
 * Works out the moves and the solved state of the sliding board on a flat array, with cells
 * numbered from 1 and stored one place lower. slide() leaves it to target() to find the gap beside
 * a tile, and solved() puts every cell but the centre through belongs().
 */
#include "episodes/room2/sliding_tiles.h"

#include <algorithm>
#include <vector>

namespace tarsel::room2 {
namespace {

// clang-format off
const std::vector<int> arr[SlidingTiles::cellCount]{
    {2, 6}, {1, 3}, {2, 4, 7}, {3, 5}, {4, 8},
    {1, 9}, {3, 11}, {5, 13},
    {6, 10, 14}, {9, 11}, {7, 10, 12, 15}, {11, 13}, {8, 12, 16},
    {9, 17}, {11, 19}, {13, 21},
    {14, 18}, {17, 19}, {15, 18, 20}, {19, 21}, {16, 20},
};
// clang-format on

/// `hitArray`: the first of the five tiles that belong on each cell, or 0 for the centre.
constexpr int firstTileOf[SlidingTiles::cellCount]{11, 11, 11, 6,  6,  11, 11, 6,  1,  1, 0,
                                                   6,  6,  1,  16, 16, 1,  1,  16, 16, 16};

}  // namespace

std::span<const int> SlidingTiles::neighbours(int cell) {
    return arr[cell - 1];
}

bool SlidingTiles::belongs(int tile, int cell) {
    // Cell 4 has 6 here, so it accepts tiles 6 to 10.
    const int first = firstTileOf[cell - 1];
    return first != 0 && tile >= first && tile < first + 5;
}

std::optional<int> SlidingTiles::target(int cell) const {
    if (tileOn(cell) == 0) return std::nullopt;
    const auto around = neighbours(cell);
    const auto gap =
        std::find_if(around.begin(), around.end(), [this](int next) { return tileOn(next) == 0; });
    if (gap == around.end()) return std::nullopt;
    return *gap;
}

std::optional<int> SlidingTiles::slide(int cell) {
    const auto to = target(cell);
    if (to) std::swap(tiles_.at(cell - 1), tiles_.at(*to - 1));
    return to;
}

bool SlidingTiles::solved() const {
    for (int cell = 1; cell <= cellCount; ++cell) {
        // The gap on any of these cells fails too, as 0 is below every first tile, so passing them
        // all leaves the gap in the centre.
        if (cell != centre && !belongs(tileOn(cell), cell)) return false;
    }
    return true;
}

}  // namespace tarsel::room2
