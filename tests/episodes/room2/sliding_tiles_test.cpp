/*
 * Checks the weather tiles as a bare model: the track between the cells, which tiles may slide,
 * and when the board counts as solved. A slide names the cell of the tile to push; the tile goes
 * into the gap and the gap takes its place, so a list of cells is the path of the gap. Tile 0
 * stands for the gap.
 */
#include "episodes/room2/sliding_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarsel::room2 {
namespace {

/// The shortest way round: each turn of this loop carries the tiles eight cells along the rim.
constexpr int loop[]{12, 13, 16, 21, 20, 19, 18, 17, 14, 9, 6, 1, 2, 3, 7, 11};

TEST(SlidingTiles, TheTrackIsTheOddRowsAndColumnsOfTheGrid) {
    for (int cell = 1; cell <= SlidingTiles::cellCount; ++cell) {
        for (const int next : SlidingTiles::neighbours(cell)) {
            const auto back = SlidingTiles::neighbours(next);
            // A count of exactly one also rules out a neighbour listed twice.
            EXPECT_TRUE(std::ranges::count(back, cell) == 1) << next << " does not lead back to " << cell;
        }
    }
    EXPECT_EQ(SlidingTiles::neighbours(SlidingTiles::centre).size(), 4U);
}

TEST(SlidingTiles, TwoTurnsOfTheLoopSolveIt) {
    SlidingTiles tiles;
    int presses = 0;
    for (int round = 0; round < 2; ++round) {
        for (const int cell : loop) {
            EXPECT_FALSE(tiles.solved()) << "after " << presses << " presses";
            // The gap starts on the centre, cell 11, so the tile on 12 moves first and the gap
            // follows the loop. The 16th press is on 11 and brings the gap home; 32 presses solve
            // the board.
            ASSERT_TRUE(tiles.slide(cell)) << "press " << presses + 1 << " on cell " << cell;
            ++presses;
        }
    }
    EXPECT_TRUE(tiles.solved());
    EXPECT_EQ(tiles.tileOn(SlidingTiles::centre), 0);
}

TEST(SlidingTiles, OnlyATileBesideTheGapMoves) {
    SlidingTiles tiles;
    const SlidingTiles start = tiles;
    EXPECT_FALSE(tiles.slide(SlidingTiles::centre));  // The gap itself.
    EXPECT_FALSE(tiles.slide(1));                     // A corner, far from it.
    EXPECT_EQ(tiles, start);

    // A slide that works returns the cell where the tile lands, here the centre.
    EXPECT_EQ(tiles.slide(7), SlidingTiles::centre);
    EXPECT_EQ(tiles.tileOn(SlidingTiles::centre), 13);
    EXPECT_EQ(tiles.tileOn(7), 0);
}

TEST(SlidingTiles, ARightBoardWithTheGapOffCentreIsNotSolved) {
    SlidingTiles tiles;
    for (int round = 0; round < 2; ++round) {
        for (const int cell : loop) tiles.slide(cell);
    }
    ASSERT_TRUE(tiles.solved());
    // The tile from cell 15 now lies on the centre, which belongs to no tile.
    tiles.slide(15);  // Down from the centre: every tile still stands in its quarter but one.
    EXPECT_FALSE(tiles.solved());
}

TEST(SlidingTiles, TheTilesOfOneWeatherAreInterchangeable) {
    struct Quarter {
        int firstTile;
        std::vector<int> cells;
    };
    const Quarter quarters[]{
        {11, {1, 2, 3, 6, 7}}, {6, {4, 5, 8, 12, 13}}, {1, {9, 10, 14, 17, 18}}, {16, {15, 16, 19, 20, 21}}};
    for (int tile = 1; tile <= SlidingTiles::tileCount; ++tile) {
        EXPECT_FALSE(SlidingTiles::belongs(tile, SlidingTiles::centre));
        for (const Quarter& quarter : quarters) {
            // Five tiles in a row share a quarter: 11 to 15 all belong on cells 1, 2, 3, 6 and 7.
            const bool ours = tile >= quarter.firstTile && tile < quarter.firstTile + 5;
            for (const int cell : quarter.cells) EXPECT_EQ(SlidingTiles::belongs(tile, cell), ours) << tile;
        }
    }
}

}  // namespace
}  // namespace tarsel::room2
