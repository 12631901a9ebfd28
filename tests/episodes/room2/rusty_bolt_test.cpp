/*
 * Drags the bolt of the bare model towards a far-off pointer and checks its pace and both its
 * ends.
 */
#include "episodes/room2/rusty_bolt.h"

#include <gtest/gtest.h>

namespace tarsel::room2 {
namespace {

TEST(RustyBolt, ItCreepsTwoPixelsAMoveAndIsDrawnAtTheMark) {
    RustyBolt bolt;
    int moves = 0;
    while (!bolt.drawn()) {
        bolt.follow(0);
        ++moves;
    }
    EXPECT_EQ(moves, 54);
    EXPECT_EQ(bolt.x, RustyBolt::mark);
}

TEST(RustyBolt, ItNeverGoesRightOfWhereItRestsShut) {
    RustyBolt bolt;
    bolt.follow(900);
    EXPECT_EQ(bolt.x, RustyBolt::start);

    for (int k = 0; k < 10; ++k) bolt.follow(0);
    // A hundred moves back far outnumber the ten out, so the bolt would pass its start if nothing
    // held it.
    for (int k = 0; k < 100; ++k) bolt.follow(900);
    EXPECT_EQ(bolt.x, RustyBolt::start);
}

}  // namespace
}  // namespace tarsel::room2
