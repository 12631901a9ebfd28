#include <gtest/gtest.h>

#include "episodes/room6/episode.h"
#include "support/game.h"

namespace tarsel::room6 {
namespace {

TEST(Regulator, TheHatchOpensFromATapAnywhereOnItsPlate) {
    // Where a player taps: on the steel plate and its pull, not only round their edge.
    Game game{{episode()}};
    game.playRoute(Room{6}, 15);
    game.run("room; tap mv79; select 78; tap dd.mc; select 86; tap dd.mc");
    game.run("while not flag 190: select 85; tap dd.mc");
    game.run("select 73; tap dd.mc; select 73; tap dd.mc");
    game.run("tap s1; tap s2; tap s3; tap s4; tap s5; tap s6");
    ASSERT_TRUE(game.holds("flag 198 and not flag 199"));
    game.run("tap 720 310");
    EXPECT_TRUE(game.holds("flag 199"));
}

}  // namespace
}  // namespace tarsel::room6
