/*
 * Keeps the vials as an array of cells, with 0 for a free one, and checks each slide against a
 * fixed table of grooves. Cells count from 1 and the array from 0, hence the `- 1` at each access.
 * `move` relies on `canMove`, so a refused slide throws and changes nothing.
 */
#include "episodes/room4/vial_rack.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace tarsel::room4 {
namespace {

// clang-format off
const std::array<std::vector<int>, VialRack::cellCount> possibleArray{{
    {2}, {1, 3, 12}, {2, 4}, {3, 5}, {4},
    {7}, {6, 8, 14}, {7, 9}, {8, 10}, {9},
    {13}, {2, 13}, {11, 12, 14}, {13, 7},
}};
// clang-format on

}  // namespace

VialRack::VialRack() {
    std::iota(vials_.begin(), vials_.begin() + vialCount, 1);
}

VialRack VialRack::dealt(const std::function<double()>& random) {
    std::vector<int> left(cellCount);
    std::iota(left.begin(), left.end(), 1);
    VialRack rack;
    rack.vials_.fill(0);
    // All fourteen cells are drawn, but numbers 11 to 14 are not vials, so their cells stay 0.
    for (int vial = 1; !left.empty(); ++vial) {
        const auto n = static_cast<double>(left.size());
        // With 14 cells left, a draw of 0.5 gives floor(6.5 + 0.5) = 7, which is cell 8 on the
        // first draw. The index cannot pass n - 1, as `random` stays below 1.
        const auto index = static_cast<std::ptrdiff_t>(std::floor(random() * (n - 1) + 0.5));
        const int cell = left.at(static_cast<std::size_t>(index));
        left.erase(left.begin() + index);
        if (vial <= vialCount) rack.vials_.at(cell - 1) = vial;
    }
    return rack;
}

std::span<const int> VialRack::linksOf(int cell) {
    return possibleArray.at(cell - 1);
}

int VialRack::cellOf(int vial) const {
    const auto cell = std::find(vials_.begin(), vials_.end(), vial);
    // Without the lower bound, asking for vial 0 would find a free cell.
    if (vial < 1 || cell == vials_.end()) throw std::out_of_range("no such vial");
    return static_cast<int>(cell - vials_.begin()) + 1;
}

bool VialRack::canMove(int from, int to) const {
    if (from < 1 || from > cellCount || to < 1 || to > cellCount) return false;
    const auto links = linksOf(from);
    return vialOn(from) != 0 && vialOn(to) == 0 && std::find(links.begin(), links.end(), to) != links.end();
}

void VialRack::move(int from, int to) {
    if (!canMove(from, to)) throw std::logic_error("the vial cannot go there");
    std::swap(vials_.at(from - 1), vials_.at(to - 1));
}

bool VialRack::solved() const {
    for (int vial = 1; vial <= vialCount; ++vial) {
        if (vialOn(vial) != vial) return false;
    }
    return true;
}

}  // namespace tarsel::room4
