/*
 * Plays the capture puzzle on its bare model, where pawns are named 1 to 15 and the two knights 16
 * and 17. Only a pawn is chosen; the board decides which knight takes it and moves that knight to
 * its square, which changes what is in reach next.
 */
#include "episodes/room3/knight_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tarsel::room3 {
namespace {

using Square = KnightCapture::Square;

TEST(KnightCapture, SevenPawnsAreInReachAtTheStartEachOfOneKnight) {
    const KnightCapture board;
    std::map<int, int> takers;
    for (const int pawn : board.inReach()) takers[pawn] = board.takerOf(pawn);
    EXPECT_EQ(takers, (std::map<int, int>{{3, 17}, {6, 16}, {7, 17}, {8, 16}, {10, 17}, {11, 17}, {14, 17}}));
}

TEST(KnightCapture, WhereBothKnightsReachThePawnTheSecondJumps) {
    KnightCapture board;
    EXPECT_EQ(board.take(6), 16);
    EXPECT_EQ(board.squareOf(16), (Square{6, 2}));
    // From (6, 2) knight 16 reaches pawn 10 as well, yet 17 is the one to jump.
    EXPECT_EQ(board.takerOf(10), 17);
    EXPECT_EQ(board.take(10), 17);
    EXPECT_EQ(board.squareOf(17), (Square{7, 4}));
    EXPECT_TRUE(board.taken(10));
    EXPECT_EQ(board.takerOf(10), 0) << "a taken pawn is gone";
}

TEST(KnightCapture, FifteenCapturesClearTheBoard) {
    KnightCapture board;
    const std::vector<int> order{6, 11, 13, 7, 12, 10, 8, 14, 15, 9, 5, 2, 1, 3, 4};
    const std::vector<int> knights{16, 17, 17, 17, 17, 17, 17, 16, 16, 16, 16, 16, 16, 16, 16};
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_FALSE(board.solved());
        // Asserted, because after a wrong knight the rest of the list would no longer fit the
        // board.
        ASSERT_EQ(board.take(order[k]), knights[k]) << "capture " << k + 1;
    }
    EXPECT_TRUE(board.solved());
    EXPECT_TRUE(board.inReach().empty());
}

TEST(KnightCapture, PlayCanReachADeadEnd) {
    KnightCapture board;
    // Knight 17 makes all four captures, pawn 6 included, which 16 would have taken at the start.
    // So 16 still stands on its first square.
    for (const int pawn : {14, 6, 10, 8}) EXPECT_EQ(board.take(pawn), 17);
    EXPECT_EQ(board.squareOf(16), (Square{5, 4}));
    EXPECT_EQ(board.squareOf(17), (Square{6, 6}));
    EXPECT_TRUE(board.inReach().empty());
    EXPECT_FALSE(board.solved());
    EXPECT_THROW(board.take(1), std::logic_error);
}

}  // namespace
}  // namespace tarsel::room3
