/*
 * Settles taps by remembering the matched pairs and at most one held tile; the count of matched
 * pairs decides which tiles are in turn.
 */
#include "episodes/room6/tile_board.h"

#include <algorithm>
#include <utility>

namespace tarsel::room6 {

TileBoard::TileBoard(bool plainPairsMatched, bool starTaken, bool keyTaken) {
    if (!plainPairsMatched) return;
    std::fill_n(matched_.begin(), plainPairs, true);
    matched_.at(starPair - 1) = starTaken;
    matched_.at(keyPair - 1) = keyTaken;
}

int TileBoard::matchedCount() const {
    return static_cast<int>(std::count(matched_.begin(), matched_.end(), true));
}

TileBoard::Outcome TileBoard::tap(int tile) {
    // Emptying held_ first means that every miss, even on a tile out of turn, ends the try with
    // nothing held.
    const std::optional<int> first = std::exchange(held_, std::nullopt);
    if (!inTurn(pairOf(tile))) return Outcome::Missed;
    if (!first) {
        held_ = tile;
        return Outcome::Held;
    }
    if (*first == tile || pairOf(*first) != pairOf(tile)) return Outcome::Missed;
    matched_.at(pairOf(tile) - 1) = true;
    return Outcome::Matched;
}

}  // namespace tarsel::room6
