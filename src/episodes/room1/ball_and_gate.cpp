/*
 * Works out the maze's moves from a fixed board and the balls' places, and draws nothing itself. A
 * cell's number says what it is, so one lookup answers both whether a gate's switch is held and
 * whether the goal is reached. Whether a gate is open is not stored: it follows from where the
 * balls stand now.
 */
#include "episodes/room1/ball_and_gate.h"

#include <algorithm>

namespace tarsel::room1 {
namespace {

using Cell = BallAndGate::Cell;

constexpr int size = 8;
constexpr int wall = 0;
constexpr int goal = 9;

// 0 wall, 1 to 6 a switch of that gate, 7 floor, 8 a gate, 9 the goal.
// clang-format off
constexpr int BallValueArr[size][size]{
    {1, 3, 7, 7, 7, 0, 3, 6},
    {7, 7, 7, 7, 2, 0, 7, 7},
    {0, 8, 0, 0, 0, 0, 8, 0},
    {7, 7, 8, 7, 4, 0, 7, 1},
    {2, 3, 0, 7, 7, 8, 7, 7},
    {7, 0, 0, 8, 0, 0, 0, 8},
    {7, 0, 7, 7, 7, 0, 7, 7},
    {4, 0, 7, 9, 7, 0, 7, 5},
};
// clang-format on
constexpr std::array<Cell, BallAndGate::gateCount> gates{{{3, 2}, {4, 3}, {5, 6}, {3, 7}, {6, 4}, {6, 8}}};

int valueOf(Cell cell) {
    // Cells count from 1, the array from 0. Off the board reads as wall, so target() needs no edge
    // check.
    const bool onBoard = cell.row >= 1 && cell.row <= size && cell.column >= 1 && cell.column <= size;
    return onBoard ? BallValueArr[cell.row - 1][cell.column - 1] : wall;
}

Cell next(Cell cell, BallAndGate::Way way) {
    using enum BallAndGate::Way;
    return {cell.row + (way == Down) - (way == Up), cell.column + (way == Right) - (way == Left)};
}

}  // namespace

bool BallAndGate::someBallOn(int value) const {
    return std::any_of(balls_.begin(), balls_.end(), [value](Cell cell) { return valueOf(cell) == value; });
}

bool BallAndGate::solved() const {
    return someBallOn(goal);
}

std::optional<Cell> BallAndGate::target(int ball, Way way) const {
    Cell cell = next(cellOf(ball), way);
    if (const auto gate = std::find(gates.begin(), gates.end(), cell); gate != gates.end()) {
        if (!isOpen(static_cast<int>(gate - gates.begin()) + 1)) return std::nullopt;
        // With a ball on (1,1), gate 1 at (3,2) is open, and a move down from (2,2) lands on
        // (4,2).
        cell = next(cell, way);
    }
    if (valueOf(cell) == wall || std::count(balls_.begin(), balls_.end(), cell) > 0) return std::nullopt;
    return cell;
}

}  // namespace tarsel::room1
