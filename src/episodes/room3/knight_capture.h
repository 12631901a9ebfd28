#pragma once

#include <array>
#include <vector>

namespace tarsel::room3 {

/// The knight game: two knights on an eight by eight board take fifteen pawns, each by one knight's jump
/// onto it. Men are numbered as on the board: pawns 1 to 15, knights 16 and 17.
class KnightCapture {
public:
    static constexpr int pawnCount = 15;
    static constexpr int firstKnight = 16;
    static constexpr int lastKnight = 17;

    /// Rows and columns from 1, row 1 at the top.
    struct Square {
        int row;
        int column;

        auto operator<=>(const Square&) const = default;
    };

    Square squareOf(int man) const { return squares_.at(man - 1); }
    bool taken(int pawn) const { return taken_.at(pawn - 1); }
    /// The knight that jumps onto the pawn, or 0. Where both can, the second does.
    int takerOf(int pawn) const;
    /// The pawns that can be taken now, in number order.
    std::vector<int> inReach() const;
    /// Jumps the taker onto the pawn and returns the knight.
    int take(int pawn);
    bool solved() const;

    bool operator==(const KnightCapture&) const = default;

private:
    std::array<Square, lastKnight> squares_{{{2, 4},
                                             {3, 2},
                                             {3, 6},
                                             {4, 8},
                                             {5, 3},
                                             {6, 2},
                                             {6, 3},
                                             {6, 6},
                                             {7, 2},
                                             {7, 4},
                                             {7, 6},
                                             {8, 2},
                                             {8, 4},
                                             {4, 3},
                                             {5, 1},
                                             {5, 4},
                                             {5, 5}}};
    std::array<bool, pawnCount> taken_{};
};

}  // namespace tarsel::room3
