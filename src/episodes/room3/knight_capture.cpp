/*
 * Finds the knight that can take a pawn and carries out the capture. takerOf() decides for both
 * inReach() and take(), so the pawns listed are just those that take() accepts.
 */
#include "episodes/room3/knight_capture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tarsel::room3 {
namespace {

bool aJumpApart(KnightCapture::Square a, KnightCapture::Square b) {
    const int rows = std::abs(a.row - b.row);
    const int columns = std::abs(a.column - b.column);
    return (rows == 1 && columns == 2) || (rows == 2 && columns == 1);
}

}  // namespace

int KnightCapture::takerOf(int pawn) const {
    // A taken pawn keeps its square in squares_, so without this check a knight could still be
    // sent there.
    if (taken(pawn)) return 0;
    for (int knight = lastKnight; knight >= firstKnight; --knight) {
        if (aJumpApart(squareOf(knight), squareOf(pawn))) return knight;
    }
    return 0;
}

std::vector<int> KnightCapture::inReach() const {
    std::vector<int> pawns;
    for (int pawn = 1; pawn <= pawnCount; ++pawn) {
        if (takerOf(pawn) != 0) pawns.push_back(pawn);
    }
    return pawns;
}

int KnightCapture::take(int pawn) {
    const int knight = takerOf(pawn);
    if (knight == 0) throw std::logic_error("no knight reaches that pawn");
    // At the start, take(10) moves knight 17 from row 5, column 5 to row 7, column 4.
    squares_.at(knight - 1) = squareOf(pawn);
    taken_.at(pawn - 1) = true;
    return knight;
}

bool KnightCapture::solved() const {
    return std::all_of(taken_.begin(), taken_.end(), [](bool gone) { return gone; });
}

}  // namespace tarsel::room3
