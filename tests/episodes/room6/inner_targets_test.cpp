/*
 * Uses held items on targets inside a close-up and checks the flags, the items and what can be
 * reached afterwards.
 */
#include <gtest/gtest.h>

#include "episodes/room6/episode.h"
#include "support/game.h"

namespace tarsel::room6 {
namespace {

TEST(InnerTargets, ARefusedTapLeavesOneBackPressToTheRoom) {
    // The star was tapped twice, so nothing is selected when the recess is tapped.
    Game game{{episode()}};
    game.playRoute(Room{6}, 2);
    game.run("room; tap mv69; select 68; select 68; tap mc30.mc");
    // The item is still held and the flag unset, so the tap was refused. Had it opened a layer of
    // its own, the single back below would not reach the room.
    EXPECT_TRUE(game.holds("not flag 169 and held 68"));
    game.run("back");
    EXPECT_TRUE(game.holds("reachable mv69 and reachable mv80"));
}

TEST(InnerTargets, TheViceBarIsOnRecordAsSoonAsItGoesIn) {
    Game game{{episode()}};
    game.playRoute(Room{6}, 20);
    game.run("room; tap mv76; select 82; tap mc33.mc &");
    // Checked before settle, while input is still off: the record must not wait for the movement
    // to end.
    EXPECT_TRUE(game.holds("flag 219 and not held 82"));
    EXPECT_FALSE(game.inputOn());
    game.settle();
    game.run("tap object83; back");
    EXPECT_TRUE(game.holds("taken 83 and reachable mv76"));
}

TEST(InnerTargets, TheShutterCaseOffersItsHintUntilTheHandleIsFitted) {
    Game game{{episode()}};
    game.playRoute(Room{6}, 10);
    game.run("room; tap mv72; tap HintClip.mc");
    EXPECT_TRUE(game.holds("at HintMcClip 59"));
    game.run("tap <Symbol3copy18_70>; select 75; tap mv72.mc");
    EXPECT_FALSE(game.holds("reachable HintClip.mc")) << "the dial behind the shutter needs no item";
}

}  // namespace
}  // namespace tarsel::room6
