#pragma once

#include <array>
#include <compare>

namespace tarsel::room8 {

/// The star board's rules. Four stars stand on a grid of 8 rows of 12 cells, numbered row by row from 1
/// at the top left. An arrow moves every star that can go one cell that way, the stars nearest the edge
/// first, so a line of stars moves as one. The sun and the edges stop them; nothing wraps. The board is
/// solved when a star stands on each of the four goals.
class TokenBoard {
public:
    /// In the order of the arrows `arr1` .. `arr4`.
    enum class Arrow { Down = 1, Up, Right, Left };

    static constexpr int rows = 8;
    static constexpr int columns = 12;
    static constexpr int tokenCount = 4;
    static constexpr std::array<int, 4> sun{30, 31, 42, 43};
    static constexpr std::array<int, 4> goals{16, 21, 64, 69};
    static constexpr std::array<int, tokenCount> start{89, 90, 91, 92};

    /// Tokens are numbered from 1.
    int cellOf(int token) const { return cells_.at(token - 1); }
    bool solved() const;
    /// Moves each star that can go, at most one cell each, and says which of them moved.
    std::array<bool, tokenCount> move(Arrow arrow);

    auto operator<=>(const TokenBoard&) const = default;

private:
    bool occupied(int cell) const;

    std::array<int, tokenCount> cells_ = start;
};

}  // namespace tarsel::room8
