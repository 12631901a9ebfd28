/*
 * Checks the key bit's rail as a bare model: which pose each gap lets through, how turns light the
 * lamps, and that no position is a dead end. Stops count from 1 at the right end to 8 at the left,
 * so left() raises the number. Most tests build their position with at(), which walks there by
 * ordinary moves.
 */
#include "episodes/room2/key_bit_rail.h"

#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <string>

namespace tarsel::room2 {
namespace {

// Expects a stop from 1 to 8; a larger one would never be reached and the loop would not end.
// Turns on the way may light lamps, so the rail returned is not a blank one.
KeyBitRail at(int stop, KeyBitRail::Pose pose) {
    KeyBitRail rail;
    // Stop 1 lights nothing on a turn, and the moves there are known, so walk out from it.
    while (rail.stop() < stop) {
        // Each gap passes just one pose leftward, so a single turn is enough. From stop 1,
        // upright, the first gap wants flat: turn, then move to stop 2.
        if (!rail.canGoLeft()) rail.rotate();
        rail.left();
    }
    if (rail.pose() != pose) rail.rotate();
    return rail;
}

TEST(KeyBitRail, TheShortestWayLightsTheLampsInTwelvePresses) {
    KeyBitRail rail;
    // Five turns and seven moves. The turn at stop 1 only changes the pose, and the other four
    // fall on stops 2, 4, 6 and 8.
    const std::string presses = "RLRLLRLLRLLR";
    int lampsSeen = 0;
    for (const char press : presses) {
        EXPECT_FALSE(rail.solved());
        if (press == 'R') {
            rail.rotate();
        } else {
            ASSERT_TRUE(rail.left()) << "at stop " << rail.stop();
        }
        int lit = 0;
        for (int lamp = 1; lamp <= KeyBitRail::lamps; ++lamp) lit += rail.lit(lamp);
        EXPECT_GE(lit, lampsSeen) << "a lamp went dark";
        lampsSeen = lit;
    }
    EXPECT_TRUE(rail.solved());
    EXPECT_EQ(rail.stop(), 8);
}

TEST(KeyBitRail, TheGapsLetThroughWhatTheirSignsShow) {
    // Between stops i and i + 1: U upright, F flat, B both.
    const std::string leftward = "FUUFFUU";
    const std::string rightward = "BFBUUFF";
    for (int stop = 1; stop < KeyBitRail::stops; ++stop) {
        for (const auto pose : {KeyBitRail::Upright, KeyBitRail::Flat}) {
            const char sign = pose == KeyBitRail::Upright ? 'U' : 'F';
            const char left = leftward[stop - 1];
            const char right = rightward[stop - 1];
            // Both strings are indexed by the gap, so the way back is asked from stop + 1. For gap
            // 1 that means only flat from stop 1 to 2, but either pose from 2 to 1.
            EXPECT_EQ(at(stop, pose).canGoLeft(), left == sign) << "from stop " << stop << ' ' << sign;
            EXPECT_EQ(at(stop + 1, pose).canGoRight(), right == sign || right == 'B')
                << "from stop " << stop + 1 << ' ' << sign;
        }
    }
}

TEST(KeyBitRail, TheEndsStopTheBit) {
    KeyBitRail rail;
    EXPECT_FALSE(rail.right());
    EXPECT_EQ(rail.stop(), 1);
    KeyBitRail far = at(8, KeyBitRail::Flat);
    EXPECT_FALSE(far.left());
    EXPECT_EQ(far.stop(), 8);
}

TEST(KeyBitRail, ATurnAlternatesThePoseAndAtTheRightEndLightsNothing) {
    KeyBitRail rail;
    rail.rotate();
    EXPECT_EQ(rail.pose(), KeyBitRail::Flat);
    rail.rotate();
    EXPECT_EQ(rail.pose(), KeyBitRail::Upright);
    for (int lamp = 1; lamp <= KeyBitRail::lamps; ++lamp) EXPECT_FALSE(rail.lit(lamp));
}

/// Whether all four lamps can be lit from here, by any presses.
bool solvable(const KeyBitRail& start) {
    std::set<KeyBitRail> seen{start};
    std::queue<KeyBitRail> open;
    open.push(start);
    while (!open.empty()) {
        const KeyBitRail rail = open.front();
        open.pop();
        if (rail.solved()) return true;
        // The moves are tried without asking whether they are possible: a copy that did not change
        // is already in `seen` and is dropped.
        KeyBitRail moves[3]{rail, rail, rail};
        moves[0].left();
        moves[1].right();
        moves[2].rotate();
        for (const KeyBitRail& next : moves) {
            if (seen.insert(next).second) open.push(next);
        }
    }
    return false;
}

TEST(KeyBitRail, ItCanBeSolvedFromEveryStopAndPose) {
    for (int stop = 1; stop <= KeyBitRail::stops; ++stop) {
        for (const auto pose : {KeyBitRail::Upright, KeyBitRail::Flat}) {
            EXPECT_TRUE(solvable(at(stop, pose))) << "stop " << stop << " pose " << pose;
        }
    }
}

}  // namespace
}  // namespace tarsel::room2
