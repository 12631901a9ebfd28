/*
 * Plays the observatory of room 8 by commands, and writes straight into the state store where
 * playing up to a situation would be long. Much of it concerns time: a tap marked with & leaves
 * its slide or delayed check running, so the next command or check falls in the middle of it, and
 * a plain wait then lets everything finish. State written by hand has to be in place before the
 * close-up that reads it is opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "episodes/room8/episode.h"
#include "episodes/room8/numbers.h"
#include "runtime/game_clip.h"
#include "support/game.h"

namespace tarsel::room8 {
namespace {

class Observatory : public testing::Test {
protected:
    void SetUp() override { game.run("new 8"); }

    // The reference lets a test change the running game's state, although the accessor itself is
    // const.
    StateStore& state() const { return game.game().state; }
    Point at(std::string_view path) const { return game.clip(path).pose.position; }

    Game game{{episode()}};
};

/// The star board, with both medallions in place and the skip button due after 21 failed checks.
class StarBoard : public Observatory {
protected:
    void SetUp() override {
        // The base starts the new game first; the flag is written into that game, and only then is
        // the case opened, so that it comes up with the medallions in place.
        Observatory::SetUp();
        state().HitProcessArr[flag::medallionsSet] = true;
        game.run("random 0.1; tap mv93");
    }
};

TEST_F(StarBoard, AStaleCheckIsDroppedAndDoesNotTurnInputOnDuringTheNextSlide) {
    // Down moves nothing from the bottom row; up moves all four stars.
    game.run("tap arr1 &; wait 100 &; tap arr2 &; wait 500 &");
    EXPECT_FALSE(game.inputOn()) << "the first tap's check would have come 550 ms after it";
    game.run("wait");
    EXPECT_TRUE(game.inputOn());
    for (int token = 1; token <= 4; ++token) {
        const std::string star = "m" + std::to_string(token);
        // Star 1 belongs on hit77 and star 4 on hit80, one row above their starting cells.
        const std::string cell = "hit" + std::to_string(76 + token);
        EXPECT_EQ(at("mv93.dd." + star), at("mv93.dd." + cell)) << star;
    }
}

TEST_F(StarBoard, EveryCheckCountsTowardsTheSkipButtonAlsoOneThatWasDropped) {
    // Nineteen taps, each 100 ms after the last, overtake the check of the one before. The plain
    // tap that follows is the twentieth and lets its own check run.
    for (int tap = 1; tap < 20; ++tap) game.run("tap arr1 &; wait 100 &");
    game.run("tap arr1");
    EXPECT_FALSE(game.holds("reachable SkipBtn")) << "20 checks, 19 of them dropped";
    game.run("tap arr1");
    EXPECT_TRUE(game.holds("reachable SkipBtn"));

    // A reset starts the count again, and a check still waiting from before it does not count.
    game.run("tap arr1 &; tap ResetBtn");
    EXPECT_FALSE(game.holds("reachable SkipBtn"));
    for (int tap = 1; tap <= 20; ++tap) game.run("tap arr1");
    EXPECT_FALSE(game.holds("reachable SkipBtn"));

    game.run("tap arr2; tap ResetBtn");
    EXPECT_EQ(at("mv93.dd.m1"), at("mv93.dd.hit89")) << "the stars are back where they started";
}

TEST_F(StarBoard, ClosingTheCaseWhileACheckWaitsLeavesTheRoomPlayable) {
    game.run("tap arr1 &; back; wait");
    EXPECT_TRUE(game.inputOn());
    EXPECT_FALSE(game.holds("flag 249"));
    game.run("tap mv83");
    EXPECT_TRUE(game.holds("reachable object88"));
}

TEST_F(Observatory, APlanetGoesIntoTheFirstCradleAndSpinsOnlyOnceItsShutterIsOpen) {
    // The parts and their count are set by hand and then the item is handed over, so no route has
    // to be played to get planets.
    for (int part = 1; part <= 3; ++part) state().pickedUp({Counted::Round, part}) = true;
    state().count(Counted::Round) = 1;
    game.game().inventory.giveFrom(game.clip("mv95"), item::planets);
    // Only the third shutter is opened, yet the planet must land in the first cradle. That shows
    // that the cradles fill in order and not by which shutter is open.
    game.run("wait; tap mv91; tap s3; select 90; tap mv91.mc");
    EXPECT_TRUE(game.holds("flag 235 and not flag 236"));
    EXPECT_FALSE(game.holds("reachable mv91.w1")) << "its shutter is still shut";

    game.run("tap s1");
    ASSERT_TRUE(game.holds("reachable mv91.w1"));
    game.run("tap mv91.w1");
    EXPECT_TRUE(game.holds("flag 232 and at mv91.l1 2"));
    // The clip stops listening for clicks after the spin, so a second tap has nothing to act on.
    EXPECT_FALSE(game.clip("mv91.dd.w1").listens(Pointer::Click)) << "a planet spins once";
}

TEST_F(Observatory, TheMedallionsGoInWhereTheirRecessesAreDrawn) {
    for (int part = 1; part <= 2; ++part) state().pickedUp({Counted::Picon, part}) = true;
    state().count(Counted::Picon) = 2;
    game.game().inventory.giveFrom(game.clip("mv85"), item::medallions);
    game.run("wait; tap mv93; tap mv93.door");
    // The centres of the two drawn hexagons, and a point near the corner of each.
    game.run("select 89; tap 370 260");
    EXPECT_TRUE(game.holds("flag 246 and not flag 247"));
    game.run("select 89; tap 640 300");
    EXPECT_TRUE(game.holds("flag 248"));
}

TEST_F(Observatory, TheRoomShowsWhatWasDoneAsSoonAsACloseUpCloses) {
    struct Case {
        std::vector<Flag> flags;
        std::optional<Item> taken;
        std::string_view hotspot;
        std::string_view view;
        int frame;
    };
    // Each case lists the flags and the taken item to set, the close-up to visit, and the frame
    // its view must show afterwards. Some set a later flag without the earlier ones, to cover
    // actions done out of the usual order.
    const Case cases[]{
        {{}, item::screwdriver, "mv92", "mv92.view", 2},
        {{flag::strongboxOpen}, std::nullopt, "mv94", "mv94.view", 2},
        {{flag::strongboxOpen}, item::crank, "mv94", "mv94.view", 3},
        {{flag::buttonsPressed, flag::grilleUp}, std::nullopt, "mv90", "mv90.view", 3},
        {{flag::grilleUp}, std::nullopt, "mv85", "mv85.view", 2},
        {{flag::firstPlanetSet + 1}, std::nullopt, "mv91", "mv91.view2", 2},
        {{flag::medallionsSet}, std::nullopt, "mv93", "mv93.view", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        game.run("new 8");
        for (const Flag flag : c.flags) state().HitProcessArr[flag] = true;
        if (c.taken) state().objectTakeArr[*c.taken] = true;
        // Opening the close-up and stepping back is what should refresh the view, after the state
        // was changed behind the game's back.
        game.run("tap " + std::string(c.hotspot) + "; back");
        EXPECT_TRUE(game.holds("at " + std::string(c.view) + " " + std::to_string(c.frame)));
    }
}

TEST_F(Observatory, ThePapersSwapOnceAndTheClueCountsOnlyWhenTheyLieStill) {
    game.run("tap mv89");
    // The index is the place among the siblings, where the higher one is drawn on top. The tracing
    // therefore starts underneath.
    ASSERT_LT(game.clip("mv89.papers.p2").index(), game.clip("mv89.papers.p1").index());
    // At 600 ms the papers have already changed places in the stack but are still moving, so the
    // clue must not count and input must stay off.
    game.run("tap p1 &; wait 600 &");
    EXPECT_GT(game.clip("mv89.papers.p2").index(), game.clip("mv89.papers.p1").index())
        << "the tracing is on top";
    EXPECT_FALSE(game.holds("flag 225"));
    EXPECT_FALSE(game.inputOn());
    game.run("wait");
    EXPECT_TRUE(game.holds("flag 225 and at mv89.papers 2"));

    // Swapped, they stay so.
    game.run("back; tap mv89");
    EXPECT_TRUE(game.holds("at mv89.papers 2"));
}

TEST_F(Observatory, FromTheRoofDoorsLastWheelToTheEndPageNoTapGetsIn) {
    state().HitProcessArr[flag::lampsLit] = true;
    // The last tap on c3 is its ninth and solves the door. It carries & so that the checks can
    // look at the ending while it is still running.
    game.run("tap mv84; tap mv84.door; tap c1 x8; tap c2 x6; tap c3 x8; tap c3 &");
    EXPECT_TRUE(game.holds("flag 252 and finished 84 and finished 87")) << "stored at the solving tap";
    // The waits add up, so input is checked at 100, 400 and 1400 ms after the solving tap.
    for (const Time moment : {100ms, 300ms, 1000ms}) {
        game.wait(moment);
        EXPECT_FALSE(game.inputOn()) << moment.count() << " ms later";
    }
    game.run("wait");
    EXPECT_TRUE(game.holds("page finalpages"));
}

}  // namespace
}  // namespace tarsel::room8
