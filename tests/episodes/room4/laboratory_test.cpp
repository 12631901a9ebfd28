/*
 * Plays the laboratory through its clips to check what happens when steps are done early, late or
 * in another order than the route's. A test brings a game to a step, runs a script of taps, and
 * then reads flags, items and clip frames. Stopping one step short of a named one leaves that step
 * for the test to play by hand. Some tests also leave and continue the game, to see which view and
 * hint come back.
 */
#include <gtest/gtest.h>

#include "episodes/room4/episode.h"
#include "support/game.h"

// The laboratory played by taps: the route up to a step, then what the player tries.

namespace tarsel {
namespace {

constexpr Room laboratory{4};

// Steps of the route.
constexpr int beakerFilled = 7;
constexpr int timeSwitchSet = 10;
constexpr int lensFitted = 12;
constexpr int cutKeyTaken = 21;

class Laboratory : public testing::Test {
protected:
    Game game{{room4::episode()}};

    // Stays wherever the route's last step ends, so the scripts that follow begin with room.
    void playTo(int step) { game.playRoute(laboratory, step); }
    bool holds(std::string_view condition) { return game.holds(condition); }
};

/// Fills the beaker at the carboy, and takes it.
constexpr std::string_view fillBeaker =
    "room; tap mv40; tap mc18; select 42; tap mc18.dd.mc; tap mc18.object46";
// The tray is in the same close-up as the carboy, so after this pour the beaker's outline can be
// looked at directly. The sink is under mv36, which leaves that close-up behind.
constexpr std::string_view pourOnTray = "room; tap mv40; tap mc18; select 46; tap mc18.ee.mc";
constexpr std::string_view pourInSink = "room; tap mv36; select 46; tap mv36.dd.mc";

// Acid is needed in two places and the beaker survives only one pour. Whichever comes first gives
// back the empty beaker, 42, and the second uses it up, so both orders must end with flags 110 and
// 113 set and neither 42 nor 46 held.
TEST_F(Laboratory, TheFirstPourOfAcidGivesTheBeakerBackAndTheSecondDoesNot) {
    struct Order {
        std::string_view first, second;
    };
    for (const auto [first, second] : {Order{pourOnTray, pourInSink}, Order{pourInSink, pourOnTray}}) {
        // Each order gets its own game, because the pours of the first would already have set the
        // flags that the second checks.
        Game fresh{{room4::episode()}};
        // The outline of the beaker under the spout, where a pour on the tray leaves the player.
        const auto outlineShown = [&fresh] { return fresh.clip("mc18.dd.socket").visible; };
        fresh.playRoute(laboratory, beakerFilled);
        fresh.run(first);
        // Item 46 must no longer count as taken, since the beaker is filled and taken once more
        // below.
        EXPECT_TRUE(fresh.holds("held 42 and not held 46 and not taken 46 and not flag 109")) << first;
        if (first == pourOnTray) {
            EXPECT_TRUE(outlineShown());
        }

        fresh.run(fillBeaker);
        fresh.run(second);
        EXPECT_TRUE(fresh.holds("flag 110 and flag 113 and not held 42 and not held 46")) << second;
        if (second == pourOnTray) {
            EXPECT_FALSE(outlineShown());
        }

        // The spout waits for a beaker that never comes again, and no longer shows where it would go.
        fresh.run("room; tap mv40; tap mc18");
        EXPECT_TRUE(fresh.holds("at mc18.dd b4 and not reachable mc18.object46"));
        EXPECT_FALSE(outlineShown());
    }
}

TEST_F(Laboratory, TheStrikerClingsToTheMagnetUntilTheTimeSwitchThrows) {
    playTo(timeSwitchSet - 1);
    game.run("room; tap mv40; tap mc18; tap mc18.object47");
    // The tap on the striker is refused but not used up: it can still be reached, and the same tap
    // takes it once the switch has thrown.
    EXPECT_TRUE(holds("at mc18.ee b3 and reachable mc18.object47 and not taken 47"));

    EXPECT_TRUE(game.clip("mc18.ee.pull").visible);
    // This is a copy, so it keeps the old place when the clip moves. Down the screen y grows, so a
    // dropped striker has the larger value.
    const Point clinging = game.clip("mc18.ee.object47").pose.position;

    // Nine presses take the hour from 1 to 10 and six take the minutes from the first setting to
    // the seventh, which is 10:35.
    game.run("room; tap mv37; tap mc12; tap mc12.door; tap u1 x9; tap u3 x6");
    EXPECT_TRUE(holds("flag 112"));
    game.run("room; tap mv40; tap mc18");
    EXPECT_FALSE(game.clip("mc18.ee.pull").visible);
    EXPECT_GT(game.clip("mc18.ee.object47").pose.position.y, clinging.y) << "the striker has not dropped";
    game.run("tap mc18.object47");
    EXPECT_TRUE(holds("taken 47 and held 47"));
}

TEST_F(Laboratory, TheSlideViewerShowsNoLetterUntilATurnCountsForTheLetterBox) {
    const auto lettersShown = [this] {
        int shown = 0;
        // A visible clip adds 1, so the sum runs from 0 to 4 over i2 to i5.
        for (int k = 2; k <= 5; ++k) shown += game.clip("i" + std::to_string(k) + ".letters").visible;
        return shown;
    };
    playTo(lensFitted - 1);
    // The viewer is tried before item 43 is fitted, when the turn must not set flag 124. The same
    // tap counts after the fitting, with no other change in between.
    game.run("room; open 51; tap hit1");
    EXPECT_EQ(lettersShown(), 0);
    EXPECT_TRUE(game.clip("InWind.dim").visible);
    EXPECT_TRUE(holds("not flag 124"));

    game.run("close; room; tap mv39; tap mc16; select 43; tap mc16.dd.mc; room; open 51");
    EXPECT_EQ(lettersShown(), 4);
    EXPECT_FALSE(game.clip("InWind.dim").visible);
    game.run("tap hit1");
    EXPECT_TRUE(holds("flag 124"));
}

TEST_F(Laboratory, TheTimeSwitchWaitsForTheEtchedTray) {
    playTo(beakerFilled - 1);
    // These are the presses that throw the switch elsewhere, played before the tray is etched. The
    // setting alone must not set flag 112.
    game.run("room; tap mv37; tap mc12; tap mc12.door; tap u1 x9; tap u3 x6");
    EXPECT_TRUE(holds("not flag 112 and at mc12 b2"));
    // A press at the end of the minutes moves nothing, and the setting is still right.
    game.run("tap u3 x4; tap u4 x4");
    EXPECT_TRUE(holds("not flag 112"));
}

TEST_F(Laboratory, TheWideDrawerOpensOnZeroOnlyOnceTheTubesHaveBeenSeen) {
    playTo(2);
    // There is no tap for c3, which has to stay where it starts. The same taps serve both tries,
    // so the dials must be back at their start when the drawer is opened again.
    const std::string_view setTheDials =
        "tap mc13; tap c1 x5; tap c2 x4; tap c4 x6; tap c5 x9; tap c6 x8; tap c7 x1; tap c8 x2; tap c9 x5";
    game.run("room; tap mv36");
    game.run(setTheDials);
    EXPECT_TRUE(holds("not flag 105 and at mc13 2"));

    game.run("room; tap mv42; room; tap mv36");
    game.run(setTheDials);
    EXPECT_TRUE(holds("flag 105 and finished 42 and reachable object51"));
}

TEST_F(Laboratory, TheWideDrawerOffersNoHintOnceTheSinkIsEtched) {
    playTo(2);
    // Goes off the route to etch the sink while the wide drawer is still shut, the one state in
    // which a hint for the drawer could be left over.
    game.run("room; tap mv39; tap mc16; tap object44; open 44; tap door; tap object45");
    game.run("room; tap mv40; tap mc18; select 45; tap mc18.dd.mc; tap mc18.dd.door");
    game.run(fillBeaker);
    game.run(pourInSink);
    ASSERT_TRUE(holds("flag 113 and not flag 105"));

    game.run("room; tap mv36");
    EXPECT_FALSE(holds("reachable mv36.HintClip.mc"));
    // Coming back from mc13 is a second way into this view, so the hint is checked again after it.
    game.run("tap mc13; back");
    EXPECT_FALSE(holds("reachable mv36.HintClip.mc"));
}

TEST_F(Laboratory, TheVialRackOffersItsSkipOnlyAfterTheDrawnNumberOfMisses) {
    // With every draw 0 the rack is dealt sorted, and the skip takes twenty moves that miss the goal.
    game.run("new 4; tap mv41; random 0; tap mc20; tap hit7; tap hit14");
    // The move from 7 to 14 was the first miss. Each of the nine rounds adds two, one to 13 and
    // one back, which makes 19: one short of the skip. The move after the loop is the twentieth.
    for (int miss = 1; miss < 19; miss += 2) game.run("tap hit14; tap hit13; tap hit13; tap hit14");
    EXPECT_FALSE(holds("reachable SkipBtn"));

    game.run("tap hit14; tap hit13");
    EXPECT_TRUE(holds("reachable SkipBtn and not flag 103"));
    game.run("tap SkipBtn");
    EXPECT_TRUE(holds("flag 103 and reachable object41"));
}

TEST_F(Laboratory, AGameContinuedInsideTheCarboyShowsTheCarboysHint) {
    game.run("new 4; tap mv40; tap mc18");
    ASSERT_EQ(game.document().state.Frm, 35);
    game.run("key; restart; continue 4");
    ASSERT_TRUE(holds("at mc18 2"));
    // The number of the hint has to survive the restart, as the hint opened next is chosen by it:
    // HintMcClip goes to the same 35.
    EXPECT_EQ(game.document().state.Frm, 35);
    game.run("tap HintClip.mc");
    EXPECT_TRUE(holds("at HintMcClip 35"));
}

TEST_F(Laboratory, TheCutKeyInTheDrawerLeavesItsTapMarked) {
    playTo(cutKeyTaken);
    game.run("room; tap mv40; select 53; tap mv40.ee.mc");
    ASSERT_TRUE(holds("flag 129"));
    // The value is the middle part of the tapped path mv40.ee.mc, the clip that holds the tapped
    // mc.
    EXPECT_EQ(game.document().state.ClipPressed, "ee") << "and so a save holds it";
}

TEST_F(Laboratory, AGameSavedAtTheExitDoorContinuesInTheRoom) {
    // The game is left inside the close-up with the door tapped, but it must come back one level
    // up, with mv43 ready to be tapped and flag 134 clear.
    game.run("new 4; tap mv43; tap dd.door; key; restart; continue 4");
    EXPECT_TRUE(holds("at mv43 1 and reachable mv43 and not flag 134"));
}

}  // namespace
}  // namespace tarsel
