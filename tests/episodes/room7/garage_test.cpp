/*
 * Plays the garage of room 7 through text commands and then asks the game for flags, finished
 * hotspots and clip frames. A test that needs earlier progress first plays the route up to a
 * numbered step, then taps on its own, often in a wrong order or with a close-up shut halfway.
 * What must outlast leaving a close-up and what must be reset by it is the main subject. Tests
 * share no state, because each gets a fresh fixture with its own game.
 */
#include <gtest/gtest.h>

#include <string>

#include "episodes/room7/episode.h"
#include "support/game.h"

namespace tarsel::room7 {
namespace {

/// The garage, played by taps. Route steps: 1 cupboard, 2 spanner, 3 crate yard, 4 hatch, 5 lamps,
/// 6 race, 7 drawer, 8 car, 9 four dials, 10 fuse, 11 ladder, 12 chest.
class Garage : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no progress leaks from one test
    // into another.
    Game game{{episode()}};

    void SetUp() override { game.run("new 7"); }
    bool holds(const std::string& condition) { return game.holds(condition); }
};

// The parameter holds three tap commands, of which the first two must not yet be enough. Unlike
// Garage this fixture has no SetUp, so the test body starts the game itself.
class CupboardOrder : public testing::TestWithParam<std::array<const char*, 3>> {
protected:
    Game game{{episode()}};
};

// Hotspot 57 counts as finished until the third action frees it, and at that same moment 59
// becomes finished. Both are checked after stepping back to the room, so in the first row the key
// and the left door leave 57 finished, and the right door turns the pair over.
TEST_P(CupboardOrder, TheLastOfTwoDoorsAndTheKeyFreesTheCabinet) {
    const auto& actions = GetParam();
    game.run("new 7; tap mv59");
    game.run(actions[0]);
    game.run(actions[1]);
    game.run("back");
    EXPECT_TRUE(game.holds("finished 57 and not finished 59"));
    game.run("tap mv59");
    game.run(actions[2]);
    game.run("back");
    EXPECT_TRUE(game.holds("not finished 57 and finished 59"));
}

// Each row ends on a different action, so each of the three is once the one that completes the
// set.
INSTANTIATE_TEST_SUITE_P(
    Orders, CupboardOrder,
    testing::Values(std::array{"tap object64", "tap leftDoor.door", "tap rightDoor.door"},
                    std::array{"tap rightDoor.door", "tap object64", "tap leftDoor.door"},
                    std::array{"tap leftDoor.door", "tap rightDoor.door", "tap object64"}));

TEST_F(Garage, TheLampsOpenOnlyWithTheirClueAndFromAFreshStart) {
    // The same four presses, 1, 10, 8, 5, are used in all three attempts, so only the
    // circumstances around them decide whether flag 153 is set.
    const std::string rightOrder = "tap mv57.dd.c1; tap mv57.dd.c10; tap mv57.dd.c8; tap mv57.dd.c5";
    game.playRoute(Room{7}, 1);
    game.run("room; tap mv57; tap mv57.dd.door; " + rightOrder);
    EXPECT_FALSE(holds("flag 153"));  // the hatch's drawing has not been seen

    game.playRoute(Room{7}, 4);
    game.run("room; tap mv57; tap mv57.dd.door; tap mv57.dd.c2; " + rightOrder);
    EXPECT_FALSE(holds("flag 153"));  // a wrong press is not forgiven

    // Stepping back and opening the door again clears the wrong press, so the same order now
    // counts.
    game.run("back; tap mv57; tap mv57.dd.door; " + rightOrder);
    EXPECT_TRUE(holds("flag 153 and finished 60 and at mv57.dd b3"));
}

TEST_F(Garage, APressedLampKeepsItsMarkUntilThePanelIsShut) {
    game.playRoute(Room{7}, 4);
    game.run("room; tap mv57; tap mv57.dd.door; tap mv57.dd.c1; tap mv57.dd.c2");
    // Frame 10 is the pressed mark and frame 1 the unpressed one; c3 is checked to show that only
    // the tapped lamps change.
    EXPECT_TRUE(holds("at mv57.dd.c1 10 and at mv57.dd.c2 10 and at mv57.dd.c3 1"));

    game.run("back; tap mv57; tap mv57.dd.door");
    EXPECT_TRUE(holds("at mv57.dd.c1 1 and at mv57.dd.c2 1"));
}

TEST_F(Garage, ARacePressBeforeItsCarCrossesTheLineStartsANewRace) {
    game.playRoute(Room{7}, 5);
    // A car needs 700 ms to appear, so at 750 ms the first one is on the track but has not reached
    // the line. With the random draw held at 0 that car is of kind 1, so c1 is the right button
    // pressed too early.
    game.run("room; tap mv57; random 0; tap mv57.dd.door1; wait 750; tap mv57.dd.c1 &");
    EXPECT_TRUE(holds("at RaceClip 2 and not flag 154"));

    game.run("wait 1000");
    EXPECT_TRUE(holds("at RaceClip 1 and at LoaderMc 1"));
    game.run("wait 6000");
    // With draws of 0 the cars come as kinds 1 to 6 and then 1 and 2, so these eight buttons
    // answer them in order.
    for (const char* button : {"c1", "c2", "c3", "c4", "c5", "c6", "c1", "c2"}) {
        game.run(std::string{"tap mv57.dd."} + button);
    }
    // Won: the cabinet is done, and the prize drawer stands open.
    EXPECT_TRUE(holds("flag 154 and finished 57 and reachable object61"));
}

TEST_F(Garage, LeavingTheRaceStopsItAndItsCars) {
    game.playRoute(Room{7}, 5);
    game.run("room; tap mv57; tap mv57.dd.door1; wait 3000");
    // This guards the later check: if no car had come within 3000 ms, finding the track empty
    // after returning would prove nothing.
    ASSERT_FALSE(game.clip("mv57.dd.RaceClip").children().empty());
    game.run("back");
    EXPECT_TRUE(holds("at mv57 1"));

    // Back again, the race starts afresh: no car before its first 700 ms, and no progress.
    game.run("tap mv57; tap mv57.dd.door1; wait 300");
    EXPECT_TRUE(game.clip("mv57.dd.RaceClip").children().empty());
    EXPECT_TRUE(holds("at LoaderMc 1"));
}

TEST_F(Garage, TheCrateYardStartsAgainWhenLeftAndShowsTheBenchesBackButton) {
    game.run("tap mv63; tap mc22");
    // The crate's starting place is kept as the text the command returns, and later compared with
    // the same command's answer.
    const std::string start = game.run("where mv63.mc22.c2");
    EXPECT_FALSE(holds("reachable DBtn.Down_btn"));
    game.run("drag mv63.mc22.c2 0 -20");
    EXPECT_NE(game.run("where mv63.mc22.c2"), start);

    game.run("back");
    EXPECT_TRUE(holds("at mv63.mc22 1 and reachable DBtn.Down_btn"));
    game.run("tap mc22");
    EXPECT_EQ(game.run("where mv63.mc22.c2"), start);
}

TEST_F(Garage, TheLadderKeepsItsRungsAndShowsEachButtonOnceItsScreenIsFull) {
    game.run("tap mv96");
    // Six rungs leave the first screen one short, so its button must stay out of reach until c7 is
    // tapped.
    for (int rung = 1; rung <= 6; ++rung) game.run("tap ladder.c" + std::to_string(rung));
    EXPECT_FALSE(holds("reachable UBtn1.RBtn"));
    game.run("tap ladder.c7");
    EXPECT_TRUE(holds("reachable UBtn1.RBtn"));

    // The player leaves with rungs 8 to 10 set on the second screen. Coming back opens the first
    // screen again, and its button is there at once because rungs 1 to 7 are kept.
    game.run("tap UBtn1.RBtn; tap ladder.c8; tap ladder.c9; tap ladder.c10; back; tap mv96");
    EXPECT_TRUE(holds("at ladder 1 and reachable UBtn1.RBtn"));
    game.run("tap UBtn1.RBtn");
    // Three rungs are still to go, so the second button must not show before c11, c12 and c13 are
    // tapped.
    EXPECT_TRUE(holds("rung 10 and not rung 11 and not reachable UBtn2.RBtn and finished 97"));
    game.run("tap ladder.c11; tap ladder.c12; tap ladder.c13");
    EXPECT_TRUE(holds("reachable UBtn2.RBtn"));
    game.run("tap UBtn2.RBtn");
    EXPECT_TRUE(holds("finished 96 and at mv97 2"));
}

TEST_F(Garage, AFilledNutTakesTheSpannerNoMoreAndTheFourthGivesTheCutters) {
    game.playRoute(Room{7}, 11);
    game.run("room; tap mv97");
    for (const char* nut : {"mc1", "mc2", "mc3"}) game.run(std::string{"select 96; tap mv97."} + nut);
    // The spanner is tried on a nut that is already filled. It must stay selected, and the repeat
    // must not count as the fourth nut, or flag 258 would be set here.
    game.run("back; tap mv97; select 96; tap mv97.mc1");
    EXPECT_TRUE(holds("selected 96 and not flag 258"));

    // No new select is needed, since the refused tap left item 96 in hand.
    game.run("tap mv97.mc4");
    EXPECT_TRUE(holds("flag 258 and not held 96 and reachable object97"));
}

TEST_F(Garage, TheFourDialsRetireTheCarOnlyOnceItsKeyIsTaken) {
    game.playRoute(Room{7}, 7);
    game.run("room; tap mv62; tap mc24; back; tap mc25; back; back");
    // The dials are solved while object62 still lies in the boot, so hotspot 62 has to stay open
    // even though flag 162 is set.
    game.run("tap mv63; tap mc21; tap mc21.c1 x6; tap mc21.c2 x5; tap mc21.c3 x4; tap mc21.c4 x2; back");
    EXPECT_TRUE(holds("flag 162 and inner 24 and not finished 62"));

    // Opening the boot with item 61 and taking object62 is the last thing left to do, so only now
    // does 62 become finished.
    game.run("tap mv62; tap mc25; select 61; tap mv62.mc25.mc; tap object62");
    EXPECT_TRUE(holds("inner 25 and finished 62"));
}

TEST_F(Garage, ABootSavedWaitingForItsHandleKeepsItsHintButton) {
    game.playRoute(Room{7}, 7);
    // The game is continued while the boot close-up waits for item 61, which exercises restoring
    // the clip's frame and its hint button together.
    game.run("room; tap mv62; tap mc25; key; restart; continue 7");
    EXPECT_TRUE(holds("at mv62.mc25 b1 and reachable mv62.HintClip.mc"));
}

}  // namespace
}  // namespace tarsel::room7
