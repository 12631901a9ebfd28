/*
 * Keeps the cup of each token and checks moves against a fixed table of joined cups. Ask canMove()
 * before move(), which looks neither at the table nor at whether the target cup is free.
 */
#include "episodes/room6/token_track.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarsel::room6 {
namespace {

constexpr int firstGoal = 9;

// clang-format off
constexpr std::array<std::array<int, 3>, TokenTrack::slotCount> possibleArray{{
    {2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8, 14},
    {7}, {10}, {9, 11}, {10, 12}, {11, 13}, {12, 14}, {7, 13},
}};
// clang-format on

}  // namespace

std::span<const int> TokenTrack::neighbours(int slot) {
    // Short rows are padded with 0, which is no cup, so the positive entries give the length: cup
    // 1 gives {2}, cup 7 all three.
    const auto& row = possibleArray.at(slot - 1);
    return {row.data(),
            static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](int n) { return n > 0; }))};
}

TokenTrack TokenTrack::deal(const std::function<double()>& draw) {
    std::vector<int> narr{1, 2, 3, 4, 5};
    Deal slots{};
    for (int& slot : slots) {
        const auto last = static_cast<double>(narr.size() - 1);
        // Rounding halves the share of both ends: with five cups left, a draw below 0.125 gives
        // index 0, and one from there to below 0.375 gives index 1.
        const auto index = static_cast<std::ptrdiff_t>(std::floor(draw() * last + 0.5));
        slot = narr.at(index);
        narr.erase(narr.begin() + index);
    }
    return TokenTrack{slots};
}

std::optional<int> TokenTrack::tokenOn(int slot) const {
    const auto found = std::find(slots_.begin(), slots_.end(), slot);
    if (found == slots_.end()) return std::nullopt;
    return static_cast<int>(found - slots_.begin()) + 1;
}

bool TokenTrack::canMove(int from, int to) const {
    const auto next = neighbours(from);
    return tokenOn(from) && !tokenOn(to) && std::find(next.begin(), next.end(), to) != next.end();
}

void TokenTrack::move(int from, int to) {
    // An empty `from` makes value() throw.
    slots_.at(tokenOn(from).value() - 1) = to;
}

bool TokenTrack::solved() const {
    for (int token = 1; token <= tokenCount; ++token) {
        if (slotOf(token) != firstGoal + token - 1) return false;
    }
    return true;
}

}  // namespace tarsel::room6
