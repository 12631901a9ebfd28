#pragma once

#include <array>
#include <optional>
#include <span>

namespace tarsel::room2 {

/// The weather cabinet's board: twenty tiles on a track of 21 cells, one of them empty. The cells are
/// the odd rows and odd columns of a 5 x 5 grid, numbered row by row, so cell 11 is the centre. It is
/// solved when the gap is back in the centre and each quarter holds the five tiles of its weather.
class SlidingTiles {
public:
    static constexpr int cellCount = 21;
    static constexpr int tileCount = 20;
    static constexpr int centre = 11;

    /// The cells next to a cell, in the order in which they are tried.
    static std::span<const int> neighbours(int cell);
    /// Whether tile `g<tile>` counts as right on a cell. No tile does on the centre.
    static bool belongs(int tile, int cell);

    /// The tile on a cell, or 0 on the gap.
    int tileOn(int cell) const { return tiles_.at(cell - 1); }
    /// The cell that a press on `cell` slides its tile into; nothing if it holds no tile or lies apart
    /// from the gap.
    std::optional<int> target(int cell) const;
    /// Slides the tile on `cell` into the gap, and says where it went.
    std::optional<int> slide(int cell);
    bool solved() const;

    auto operator<=>(const SlidingTiles&) const = default;

private:
    // Each weather starts scattered over the board, and the gap in the centre.
    std::array<int, cellCount> tiles_{1,  11, 12, 6,  7, 2,  13, 8,  3,  4, 0,
                                      14, 15, 5,  16, 9, 17, 18, 19, 20, 10};
};

}  // namespace tarsel::room2
