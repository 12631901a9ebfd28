/*
 * Pins the rules of the ball-and-gate puzzle on its bare model, with no game around it. One test
 * searches breadth-first through whole boards and expects the shortest solution to be 48 moves
 * long; the others play a few moves by hand and ask where a ball would land or which gate is open.
 * Cells read as row, then column, and each test starts from a default board of its own.
 */
#include "episodes/room1/ball_and_gate.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace tarsel::room1 {
namespace {

using Way = BallAndGate::Way;
using Cell = BallAndGate::Cell;

/// The fewest moves from the start to a solved board, or -1.
int fewestMoves() {
    // Holds the distance of every board met so far, and doubles as the visited set.
    std::map<BallAndGate, int> seen{{BallAndGate{}, 0}};
    std::deque<BallAndGate> queue{BallAndGate{}};
    while (!queue.empty()) {
        const BallAndGate board = queue.front();
        queue.pop_front();
        // Boards leave the queue in order of distance, so the first solved one is a nearest one.
        if (board.solved()) return seen[board];
        for (int ball = 1; ball <= BallAndGate::ballCount; ++ball) {
            for (const Way way : BallAndGate::ways) {
                if (!board.target(ball, way)) continue;
                BallAndGate next = board;
                next.move(ball, way);
                // A board is marked when it is queued, not when it is popped, so its first and
                // smallest distance stands and no board is queued twice.
                if (seen.emplace(next, seen[board] + 1).second) queue.push_back(next);
            }
        }
    }
    return -1;
}

TEST(BallAndGate, TheKeyIsFortyEightMovesAway) {
    EXPECT_EQ(fewestMoves(), 48);
}

TEST(BallAndGate, StartsClosedWithTheBallsInTheTopRow) {
    const BallAndGate board;
    EXPECT_EQ(board.cellOf(1), (Cell{1, 3}));
    EXPECT_EQ(board.cellOf(3), (Cell{1, 5}));
    for (int gate = 1; gate <= BallAndGate::gateCount; ++gate) EXPECT_FALSE(board.isOpen(gate)) << gate;
    EXPECT_FALSE(board.solved());
}

TEST(BallAndGate, BallsStopAtWallsTheEdgeAndEachOther) {
    const BallAndGate board;
    EXPECT_FALSE(board.target(1, Way::Right)) << "ball 2 is in the way";
    EXPECT_FALSE(board.target(2, Way::Up)) << "the edge of the board";
    EXPECT_FALSE(board.target(3, Way::Right)) << "a wall";
    EXPECT_EQ(board.target(1, Way::Down), (Cell{2, 3}));
}

TEST(BallAndGate, AGateIsOpenOnlyWhileABallRestsOnOneOfItsSwitches) {
    BallAndGate board;
    board.move(3, Way::Down);  // Onto (2, 5), a switch of gate 2.
    EXPECT_TRUE(board.isOpen(2));
    board.move(3, Way::Left);
    EXPECT_FALSE(board.isOpen(2));
}

TEST(BallAndGate, AnOpenGateIsCrossedInOneJumpAndAClosedOneStopsTheBall) {
    BallAndGate board;
    board.move(1, Way::Left);  // (1, 2), a switch of gate 3.
    board.move(1, Way::Left);  // (1, 1), a switch of gate 1, which stands at (3, 2).
    board.move(2, Way::Down);
    board.move(2, Way::Left);
    board.move(2, Way::Left);  // (2, 2), just above gate 1.
    // Ball 1 on (1, 1) holds gate 1 open, so ball 2 jumps from (2, 2) past (3, 2) and lands on (4,
    // 2).
    EXPECT_EQ(board.target(2, Way::Down), (Cell{4, 2})) << "over the open gate";

    board.move(1, Way::Down);  // Off the switch: gate 1 closes.
    EXPECT_FALSE(board.isOpen(1));
    EXPECT_FALSE(board.target(2, Way::Down));
}

}  // namespace
}  // namespace tarsel::room1
