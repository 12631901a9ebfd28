/*
 * Checks the star board's moves on its own class, without the game around it, and then searches
 * the whole board for the shortest solution. The cells are numbered from 1 in rows of twelve, so
 * up takes 12 from a cell's number and left takes 1. The four stars start side by side on 89 to
 * 92, in the last row.
 */
#include "episodes/room8/token_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

namespace tarsel::room8 {
namespace {

using Arrow = TokenBoard::Arrow;
using Cells = std::array<int, TokenBoard::tokenCount>;

constexpr std::array arrows{Arrow::Down, Arrow::Up, Arrow::Right, Arrow::Left};

// Tokens are numbered from 1, while the array starts at 0, so star 1 is at index 0.
Cells cellsOf(const TokenBoard& board) {
    return {board.cellOf(1), board.cellOf(2), board.cellOf(3), board.cellOf(4)};
}

// Presses that move nothing are allowed here; the board just stays as it is for them.
TokenBoard after(std::vector<Arrow> presses) {
    TokenBoard board;
    for (const Arrow arrow : presses) board.move(arrow);
    return board;
}

TEST(TokenBoard, AStraightLineOfStarsMovesAsOneByOneCell) {
    struct Case {
        Arrow arrow;
        Cells cells;
    };
    for (const auto& [arrow, cells] : {Case{Arrow::Up, {77, 78, 79, 80}}, Case{Arrow::Left, {88, 89, 90, 91}},
                                       Case{Arrow::Right, {90, 91, 92, 93}}}) {
        TokenBoard board;
        // The result tells for each star whether it moved. In a line the front star has to make
        // room for those behind it, so all four must report true.
        EXPECT_EQ(board.move(arrow), (std::array{true, true, true, true}));
        EXPECT_EQ(cellsOf(board), cells);
    }
}

TEST(TokenBoard, NothingWrapsRoundAnEdge) {
    TokenBoard board;
    EXPECT_EQ(board.move(Arrow::Down), (std::array{false, false, false, false})) << "row 8 is the last";

    // Against the left edge the front star stops, and so do those behind it; none comes out on row 7.
    board = after({Arrow::Left, Arrow::Left, Arrow::Left, Arrow::Left});
    ASSERT_EQ(cellsOf(board), (Cells{85, 86, 87, 88}));
    EXPECT_EQ(board.move(Arrow::Left), (std::array{false, false, false, false}));
    EXPECT_EQ(cellsOf(board), (Cells{85, 86, 87, 88}));

    // Seven steps bring the outer stars from row 8 to row 1. The two inner ones are held below the
    // sun, so no star can move any more.
    board = after({Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up});
    EXPECT_EQ(board.move(Arrow::Up), (std::array{false, false, false, false})) << "row 1 is the first";
}

TEST(TokenBoard, TheSunStopsTheStarsUnderItAndNoOthers) {
    const TokenBoard board = after({Arrow::Up, Arrow::Up, Arrow::Up, Arrow::Up});
    // The outer stars climb four rows, 89 - 48 = 41 and 92 - 48 = 44. The inner ones stop after
    // three, on 54 and 55, because 42 and 43 above them are blocked.
    EXPECT_EQ(cellsOf(board), (Cells{41, 54, 55, 44}));
}

// The stars never share a cell, and the shortest way to the goals is the one that the hint promises.
/// The stars look alike, so boards that differ only in which star is where are one.
std::uint32_t keyOf(Cells cells) {
    // The cells are a copy, so sorting them here does not disturb the caller's order of stars.
    std::ranges::sort(cells);
    std::uint32_t key = 0;
    // Cell numbers stay below 128, so each takes 7 bits and four of them fill 28 of the 32 bits
    // without overlapping.
    for (const int cell : cells) key = key * 128 + static_cast<std::uint32_t>(cell);
    return key;
}

// A breadth-first search from the starting board. Boards leave the queue in order of their depth,
// so the first solved one found has the fewest moves.
TEST(TokenBoard, TheGoalsAreReachedInTwentyFiveMovesAtTheFewest) {
    // This map holds the depth of each board and also marks it as seen. The start is entered with
    // 0.
    std::unordered_map<std::uint32_t, int> depth{{keyOf(cellsOf(TokenBoard{})), 0}};
    std::queue<TokenBoard> next;
    next.push(TokenBoard{});
    int shortest = -1;
    // If no solution could be reached, the queue would run empty and shortest would stay -1, which
    // fails the final check.
    while (!next.empty() && shortest < 0) {
        const TokenBoard board = next.front();
        next.pop();
        for (const Arrow arrow : arrows) {
            TokenBoard moved = board;
            moved.move(arrow);
            const Cells cells = cellsOf(moved);
            for (int a = 0; a < TokenBoard::tokenCount; ++a)
                for (int b = a + 1; b < TokenBoard::tokenCount; ++b) ASSERT_NE(cells[a], cells[b]);
            const int moves = depth[keyOf(cellsOf(board))] + 1;
            // A board already known was reached in no more moves before, so it is dropped. This
            // also discards presses that moved nothing, and it makes the search end.
            if (!depth.try_emplace(keyOf(cells), moves).second) continue;
            if (moved.solved()) {
                shortest = moves;
                break;
            }
            next.push(moved);
        }
    }
    EXPECT_EQ(shortest, 25);
    // The search tests only boards reached by a move, so the start is checked separately.
    EXPECT_FALSE(TokenBoard{}.solved());
}

}  // namespace
}  // namespace tarsel::room8
