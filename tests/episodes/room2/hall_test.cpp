// The hall's clips on the real art, played as a finger would.

#include <gtest/gtest.h>

#include "episodes/room2/episode.h"
#include "support/game.h"

namespace tarsel {
namespace {

constexpr Room hall{2};

// Each test has its own game with only this episode, and starts it either with `new 2` or by
// playing the route to a step.
class Hall : public testing::Test {
protected:
    Game game{{room2::episode()}};
};

TEST_F(Hall, AWrongItemOnTheLadderSpotLeavesTheRoomOpen) {
    game.run("new 2; tap object11; tap wire1Num; select 13; tap mv16.ee.mc");
    EXPECT_TRUE(game.holds("not flag 40 and selected 13 and finished 16"));
    // The close-up of mv19 still opens, so the wrong item has not blocked the rest of the room.
    game.run("select 13; tap mv19");
    EXPECT_TRUE(game.holds("at mv19 2"));

    game.run("room; select 11; tap mv16.ee.mc");
    EXPECT_TRUE(game.holds("flag 40 and not held 11 and not finished 16"));
    EXPECT_TRUE(game.clip("ladderMc").visible);
    game.run("tap mv16");
    EXPECT_TRUE(game.holds("at mv16 2 and at mv16.dd b1"));
}

TEST_F(Hall, TheLadderStaysAndTheSpotShowsTheClocksProgress) {
    // Flag and clip have to survive the restart below, where the ladder is shown again without
    // being placed again.
    game.playRoute(hall, 4);  // Up to the clock wound and its cuckoo out.
    game.run("key; restart; continue 2; room");
    EXPECT_TRUE(game.clip("ladderMc").visible);
    EXPECT_TRUE(game.holds("at mv16.ee 4 and not finished 20"));
}

TEST_F(Hall, TheLeadOnTheInnerDoorWaitsForAPlayerWhoPassedIt) {
    game.playRoute(hall, 6);
    // Item 12 is used until flag 47 is set, however many times that takes.
    game.run("room; tap mv17; while not flag 47: select 12; tap mv17.dd.mc");
    // Goes through the inner door and straight back without touching the lead, which must still be
    // there on the next visit.
    game.run("tap mv17.dd.door; back; tap mv17");
    EXPECT_TRUE(game.holds("at mv17.dd b2 and reachable wire3Num"));
    game.run("tap wire3Num");
    EXPECT_TRUE(game.holds("at mv17.dd b3 and part wire 3"));
}

TEST_F(Hall, TheRoomShowsTheInnerDoorOpenOnceItsLeadIsTaken) {
    game.playRoute(hall, 6);
    game.run("room; tap mv17; while not flag 47: select 12; tap mv17.dd.mc");
    game.run("tap mv17.dd.door; back");
    // The hall keeps picture 1 while the lead is untaken, even though the door has been passed.
    EXPECT_TRUE(game.holds("at mv17.<SwitchboardDoorView> 1"));
    game.run("tap mv17; tap wire3Num; back");
    EXPECT_TRUE(game.holds("at mv17.<SwitchboardDoorView> 2"));
    game.run("key; restart; continue 2; room");
    EXPECT_TRUE(game.holds("at mv17.<SwitchboardDoorView> 2"));
}

TEST_F(Hall, TheTilesCountOnlyWithPowerAndOfferTheirSkipOnlyThen) {
    const std::string loop =
        "tap hit12; tap hit13; tap hit16; tap hit21; tap hit20; tap hit19; tap hit18; tap hit17; tap hit14; "
        "tap hit9; tap hit6; tap hit1; tap hit2; tap hit3; tap hit7; tap hit11";
    // Fixes every random draw, so the moment when the skip button appears can be counted.
    game.run("new 2; random 0.99; tap mv18; tap mv18.dd.door");
    // Unpowered, the board lies dark under its "No power" window, and its tiles still slide.
    EXPECT_TRUE(game.clip("noPower").visible);
    EXPECT_FALSE(game.clip("plugLit").visible);
    // Two turns of the loop solve the tiles, yet without power flag 53 stays unset and none of the
    // slides counts towards the skip.
    game.run(loop);
    game.run(loop);
    EXPECT_TRUE(game.holds("not flag 53 and not reachable SkipBtn"));

    game.playRoute(hall, 7);
    game.run("room; random 0.99; tap mv18; tap mv18.dd.door");
    EXPECT_FALSE(game.clip("noPower").visible);
    EXPECT_TRUE(game.clip("plugLit").visible);
    // Each slide without a solve is a failed check; with every draw at 0.99 the button takes 26.
    for (int slide = 0; slide < 12; ++slide) game.run("tap hit7; tap hit11");
    // Twelve pairs make 24 slides and this is the 25th, one short. The next is the 26th and brings
    // the button. Each pair moves a tile out and back, so the board is never solved by chance.
    game.run("tap hit7");
    EXPECT_FALSE(game.holds("reachable SkipBtn"));
    game.run("tap hit11");
    EXPECT_TRUE(game.holds("reachable SkipBtn and not flag 53"));
    // Skipping must leave the same flag behind as a solve.
    game.run("tap SkipBtn");
    EXPECT_TRUE(game.holds("flag 53 and finished 17 and at mv18.dd b2"));
}

TEST_F(Hall, ALetterBoxOpenedBeforeThePostSentItsCapsuleStaysEmpty) {
    game.playRoute(hall, 8);
    // Item 17 opens the letter box while nothing has been sent, so it stands open and empty at b3.
    game.run("room; tap mv19; tap mc10; select 17; tap mc10.dd.mc; tap mc10.dd.door");
    EXPECT_TRUE(game.holds("at mc10.dd b3 and not reachable object18"));
    // Sending from mc8 afterwards sets flag 55, and the box that was already open now offers the
    // capsule at b4.
    game.run("back; tap mc8; select 16; tap mc8.dd.mc; tap mc8.dd.door; back; tap mc10");
    EXPECT_TRUE(game.holds("flag 55 and at mc10.dd b4 and reachable object18"));
}

TEST_F(Hall, TheStudysEyeOpensOnceAndStaysOpenOnLaterVisits) {
    game.run("new 2; tap Left_btn; wait 3000");
    EXPECT_TRUE(game.holds("flag 275 and at EyeClip end"));
    // Continues in the same run, with no wait after the tap: the eye must already stand at its
    // end.
    game.run("continue 2; tap Left_btn");
    EXPECT_TRUE(game.holds("at EyeClip end and page main")) << "it does not close again, nor open again";
}

}  // namespace
}  // namespace tarsel
