/*
 * Plays the wheel by pairs of taps: the first selects a token, the second moves it or lets it go.
 * Passing from one spoke to another takes two moves, such as 1 to 7 and then 7 to 8, so the hub
 * must be free in between.
 */
#include "episodes/room5/hub_wheel.h"

#include <algorithm>
#include <utility>

namespace tarsel::room5 {
namespace {

/// The token that each cell must hold; the hub and cell 2 stay free.
constexpr std::array<int, HubWheel::cellCount> hitArray{5, 0, 1, 6, 2, 3, 0, 4};

bool inRange(int cell) {
    return cell >= 1 && cell <= HubWheel::cellCount;
}

}  // namespace

HubWheel::HubWheel() {
    for (int k = 1; k <= tokenCount; ++k) tokens_.at(k - 1) = k;
}

std::optional<int> HubWheel::tokenOn(int cell) const {
    const int token = tokens_.at(cell - 1);
    return token == 0 ? std::nullopt : std::optional{token};
}

bool HubWheel::canMove(int from, int to) const {
    // The range check comes first because `tokenOn` throws for a cell outside the array.
    if (!inRange(from) || !inRange(to) || from == to) return false;
    const bool alongASpoke = from == hub || to == hub;
    return alongASpoke && tokenOn(from) && !tokenOn(to);
}

HubWheel::Outcome HubWheel::tap(int cell) {
    if (!selected_) {
        if (!tokenOn(cell)) return Nothing{};
        selected_ = cell;
        return Selected{cell};
    }
    // The selection is cleared before the move is judged, so a refused second tap also ends it.
    const int from = *std::exchange(selected_, std::nullopt);
    if (!canMove(from, cell)) return Dropped{};
    std::swap(tokens_.at(from - 1), tokens_.at(cell - 1));
    return Moved{from, cell};
}

bool HubWheel::solved() const {
    return std::equal(tokens_.begin(), tokens_.end(), hitArray.begin(), hitArray.end());
}

}  // namespace tarsel::room5
