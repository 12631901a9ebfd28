/*
 * Checks the rules of the disc puzzle on the bare board, without art or taps. One test compares
 * the links with a table of neighbours, one tries single moves, and one plays a full solution.
 * They share no state, since the links are static and each test that moves discs makes its own
 * board. Moves name hollows, not discs: the first number is where a disc lies and the second where
 * it goes.
 */
#include "episodes/room3/sun_and_moon.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tarsel::room3 {
namespace {

// The empty set at index 0 lets the table be read by hollow number, from 1. Each pair is tried in
// both directions, so a groove that worked one way only would fail, and so would a hollow joined
// to itself.
TEST(SunAndMoon, HollowsAreJoinedOnlyByTheGrooves) {
    const std::vector<std::set<int>> neighbours{{},          {2},      {1, 3},       {2, 4},   {3, 9},
                                                {6},         {5, 7},   {6, 8},       {7, 14},  {4, 10},
                                                {9, 11, 13}, {10, 12}, {11, 13, 14}, {10, 12}, {8, 12}};
    for (int cell = 1; cell <= SunAndMoon::cellCount; ++cell) {
        for (int other = 1; other <= SunAndMoon::cellCount; ++other) {
            EXPECT_EQ(SunAndMoon::linked(cell, other), neighbours[cell].contains(other))
                << cell << "-" << other;
        }
    }
}

TEST(SunAndMoon, ADiscStepsOnlyAlongAGrooveIntoAFreeHollow) {
    SunAndMoon board;
    // Each refusal breaks one rule only: 4 and 3 are joined but 3 is full, 10 is free but not
    // joined to 4, and 9 is joined to 10 but empty.
    EXPECT_FALSE(board.canMove(4, 3)) << "occupied";
    EXPECT_FALSE(board.canMove(4, 10)) << "not joined";
    EXPECT_FALSE(board.canMove(9, 10)) << "no disc";
    EXPECT_TRUE(board.canMove(4, 9));
    board.move(4, 9);
    EXPECT_EQ(board.discOn(9), 4);
    EXPECT_EQ(board.discOn(4), 0);
    // Hollow 4 is empty by now. Where canMove would answer false, move throws, so callers have to
    // ask first.
    EXPECT_THROW(board.move(4, 9), std::logic_error);
}

TEST(SunAndMoon, TheShortestSolutionSolvesOnlyOnItsLastMove) {
    // The moves depend on their order: {4, 9} empties hollow 4 for {3, 4}, which empties 3 for {2,
    // 3}, and so on.
    const std::vector<std::pair<int, int>> moves{
        {4, 9},   {3, 4},   {2, 3},   {1, 2},   {8, 14},  {7, 8},   {9, 10},  {4, 9},   {3, 4},   {2, 3},
        {10, 11}, {14, 12}, {8, 14},  {12, 13}, {13, 10}, {14, 12}, {12, 13}, {11, 12}, {10, 11}, {9, 10},
        {4, 9},   {3, 4},   {12, 14}, {11, 12}, {10, 11}, {13, 10}, {12, 13}, {11, 12}, {10, 11}, {9, 10},
        {4, 9},   {14, 8},  {8, 7},   {12, 14}, {11, 12}, {10, 11}, {9, 10},  {14, 8},  {12, 14}, {11, 12},
        {10, 11}, {13, 10}, {10, 9},  {9, 4},   {4, 3},   {3, 2},   {2, 1},   {11, 10}, {12, 11}, {14, 12},
        {8, 14},  {7, 8},   {6, 7},   {5, 6},   {12, 13}, {11, 12}, {10, 11}, {13, 10}, {10, 9},  {9, 4},
        {4, 3},   {3, 2},   {11, 10}, {10, 9},  {9, 4},   {4, 3},   {12, 11}, {11, 10}, {10, 9},  {9, 4},
        {14, 12}, {8, 14},  {7, 8},   {6, 7},   {12, 11}, {11, 10}, {10, 9},  {14, 12}, {8, 14},  {7, 8},
        {12, 11}, {14, 12}, {8, 14},  {12, 13}, {13, 10}, {14, 12}, {12, 13}, {11, 12}, {10, 11}, {9, 10},
        {4, 9},   {3, 4},   {12, 14}, {11, 12}, {10, 11}, {13, 10}, {12, 13}, {11, 12}, {10, 11}, {9, 10},
        {4, 9},   {14, 8},  {8, 7},   {7, 6},   {6, 5},   {12, 14}, {11, 12}, {10, 11}, {13, 10}, {12, 13},
        {11, 12}, {10, 11}, {9, 10},  {14, 8},  {8, 7},   {7, 6},   {12, 14}, {11, 12}, {10, 11}, {13, 10},
        {10, 9},  {9, 4},   {4, 3},   {12, 13}, {11, 12}, {13, 10}, {10, 9},  {9, 4},   {14, 8},  {8, 7},
        {12, 14}, {14, 8}};
    // The count guards the table itself, as a lost or added pair would no longer be the solution
    // in the test's name.
    ASSERT_EQ(moves.size(), 132U);
    SunAndMoon board;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        // The board is tested before each move, so a goal reached early fails at once. The
        // assertions stop the test at the first bad move, whose number counts from 1 in the
        // message.
        ASSERT_FALSE(board.solved()) << "before move " << k + 1;
        ASSERT_TRUE(board.canMove(moves[k].first, moves[k].second)) << "move " << k + 1;
        board.move(moves[k].first, moves[k].second);
    }
    EXPECT_TRUE(board.solved());
    for (int cell = 1; cell <= 4; ++cell) EXPECT_FALSE(SunAndMoon::isSun(board.discOn(cell)));
}

}  // namespace
}  // namespace tarsel::room3
