/*
 * Taps tiles on a board of nine pairs and checks each answer: a first tile is held, its partner
 * matches, and another tile is a miss that drops the held one. Tiles 1 to 14 are the plain pairs;
 * 15 to 18 are framed and refused until the plain ones are gone. The last test builds boards from
 * three saved flags instead of by tapping.
 */
#include "episodes/room6/tile_board.h"

#include <gtest/gtest.h>

namespace tarsel::room6 {
namespace {

using Outcome = TileBoard::Outcome;

// Pair p is tiles 2p - 1 and 2p, tapped even one first: pair 7 is 14, then 13. The board must hold
// no tile on entry, or the first tap would not answer Held.
void matchPlainPairs(TileBoard& board) {
    for (int pair = 1; pair <= TileBoard::plainPairs; ++pair) {
        ASSERT_EQ(board.tap(2 * pair), Outcome::Held);
        ASSERT_EQ(board.tap(2 * pair - 1), Outcome::Matched);
    }
}

TEST(TileBoard, MatchesLikeTilesAndTurnsBackAMiss) {
    TileBoard board{false, false, false};
    EXPECT_EQ(board.tap(3), Outcome::Held);
    EXPECT_EQ(board.held(), 3);
    EXPECT_EQ(board.tap(5), Outcome::Missed);  // unlike tiles
    EXPECT_EQ(board.held(), std::nullopt);
    EXPECT_TRUE(board.onShow(3) && board.onShow(5));

    EXPECT_EQ(board.tap(3), Outcome::Held);
    EXPECT_EQ(board.tap(3), Outcome::Missed);  // the held tile again
    EXPECT_EQ(board.matchedCount(), 0);

    EXPECT_EQ(board.tap(4), Outcome::Held);
    EXPECT_EQ(board.tap(3), Outcome::Matched);
    EXPECT_FALSE(board.onShow(3) || board.onShow(4));
    EXPECT_EQ(board.matchedCount(), 1);
}

TEST(TileBoard, RefusesTheFramedPairsUntilThePlainOnesAreGone) {
    TileBoard board{false, false, false};
    EXPECT_EQ(board.tap(1), Outcome::Held);
    EXPECT_EQ(board.tap(15), Outcome::Missed);  // drops the held tile as well
    // Held, not Matched: the refusal above let go of tile 1.
    EXPECT_EQ(board.tap(2), Outcome::Held);
    EXPECT_EQ(board.tap(16), Outcome::Missed);

    matchPlainPairs(board);
    EXPECT_TRUE(board.plainPairsMatched());
    EXPECT_EQ(board.tap(17), Outcome::Held);
    EXPECT_EQ(board.tap(18), Outcome::Matched);
    EXPECT_EQ(board.tap(16), Outcome::Held);
    EXPECT_EQ(board.tap(15), Outcome::Matched);
    EXPECT_EQ(board.matchedCount(), 9);
}

TEST(TileBoard, ReopensWithOnlyWhatWasSaved) {
    struct Case {
        bool plain, star, key;
        int onShow;
    };
    // Each cleared framed pair takes away two more tiles: 4 are left after the plain pairs, 2 with
    // one framed pair gone as well.
    for (const auto [plain, star, key, onShow] :
         {Case{false, false, false, 18}, Case{true, false, false, 4}, Case{true, true, false, 2},
          Case{true, false, true, 2}, Case{true, true, true, 0}}) {
        const TileBoard board{plain, star, key};
        int shown = 0;
        for (int tile = 1; tile <= TileBoard::tileCount; ++tile) shown += board.onShow(tile);
        EXPECT_EQ(shown, onShow) << plain << star << key;
        EXPECT_EQ(board.onShow(17), !key || !plain);
    }
    TileBoard starTaken{true, true, false};
    EXPECT_EQ(starTaken.tap(17), Outcome::Held);
    EXPECT_EQ(starTaken.tap(18), Outcome::Matched);
}

}  // namespace
}  // namespace tarsel::room6
