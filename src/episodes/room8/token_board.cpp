#include "episodes/room8/token_board.h"

#include <algorithm>
#include <numeric>

namespace tarsel::room8 {
namespace {

using Arrow = TokenBoard::Arrow;
constexpr int rows = TokenBoard::rows;
constexpr int columns = TokenBoard::columns;

int rowOf(int cell) {
    return (cell - 1) / columns + 1;
}
int columnOf(int cell) {
    return (cell - 1) % columns + 1;
}

/// Where a star would go, or 0 past the edge.
int ahead(int cell, Arrow arrow) {
    switch (arrow) {
        case Arrow::Down: return rowOf(cell) < rows ? cell + columns : 0;
        case Arrow::Up: return rowOf(cell) > 1 ? cell - columns : 0;
        case Arrow::Right: return columnOf(cell) < columns ? cell + 1 : 0;
        case Arrow::Left: return columnOf(cell) > 1 ? cell - 1 : 0;
    }
    return 0;
}

/// How near the edge ahead a star stands: the nearest goes first. Stars level with each other move
/// side by side and cannot meet, so their order does not matter.
int distanceToEdge(int cell, Arrow arrow) {
    switch (arrow) {
        case Arrow::Down: return rows - rowOf(cell);
        case Arrow::Up: return rowOf(cell);
        case Arrow::Right: return columns - columnOf(cell);
        case Arrow::Left: return columnOf(cell);
    }
    return 0;
}

}  // namespace

bool TokenBoard::occupied(int cell) const {
    return std::count(sun.begin(), sun.end(), cell) > 0 || std::count(cells_.begin(), cells_.end(), cell) > 0;
}

bool TokenBoard::solved() const {
    return std::all_of(goals.begin(), goals.end(),
                       [this](int goal) { return std::count(cells_.begin(), cells_.end(), goal) > 0; });
}

std::array<bool, TokenBoard::tokenCount> TokenBoard::move(Arrow arrow) {
    std::array<int, tokenCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return distanceToEdge(cells_[a], arrow) < distanceToEdge(cells_[b], arrow);
    });

    // A moving star frees its cell at once for the one behind it, and each moves one cell at most.
    std::array<bool, tokenCount> moved{};
    for (const int token : order) {
        const int to = ahead(cells_[token], arrow);
        if (to == 0 || occupied(to)) continue;
        cells_[token] = to;
        moved[token] = true;
    }
    return moved;
}

}  // namespace tarsel::room8
