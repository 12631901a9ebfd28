// The games room played through its art, from the points of its walkthrough where each scene begins.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "episodes/room3/episode.h"
#include "support/game.h"

namespace tarsel::room3 {
namespace {

/// The steps of the walkthrough after which each scene can be played.
constexpr int toolsTaken = 3;
// Each number counts the steps already played, so a test that starts from safeOpened still has the
// theatre, step 6, to play for itself.
constexpr int safeOpened = 5;
constexpr int theatreDone = 6;
constexpr int grilleWound = 8;
constexpr int ballsTaken = 15;
constexpr int coinsTaken = 16;
constexpr int crownTaken = 17;

constexpr Colour red{255, 0, 0};
constexpr Colour white{255, 255, 255};

class GamesRoom : public testing::Test {
protected:
    void SetUp() override { game.run("new 3"); }

    // The route can end inside a close-up; the closing room command lets a test begin with a tap
    // in the room.
    void playTo(int step) {
        game.playRoute(Room{3}, step);
        game.run("room");
    }

    /// Whether the clip glows in that colour.
    bool glows(const std::string& path, Colour colour) const {
        // A clip without a glow gives false, as does one that glows in another colour. A test that
        // wants no glow of any colour must therefore ask glowsAtAll.
        const auto& glow = game.clip(path).glow;
        return glow && glow->colour == colour;
    }
    bool glowsAtAll(const std::string& path) const { return game.clip(path).glow.has_value(); }

    Game game{{episode()}};
};

// The same taps are played twice. The right number alone leaves flag 69 clear and item 23 in hand;
// after the cards have been looked at it opens the safe and uses them up.
TEST_F(GamesRoom, TheSafeOpensOnlyOnceTheCardsHaveBeenSeen) {
    playTo(toolsTaken);
    const std::string dial = "tap mv34; tap door; tap c1 x6; tap c2 x9; tap c3 x9; tap c4 x8; tap c5 x5";
    game.run(dial);
    EXPECT_TRUE(game.holds("not flag 69 and held 23"));

    game.run("back; open 23; tap door; close");
    game.run(dial);
    EXPECT_TRUE(game.holds("flag 69 and not held 23 and reachable object25"));
}

TEST_F(GamesRoom, AWheelTurnedPastItsNumberWaitsForTheSafeToBeOpenedAgain) {
    playTo(toolsTaken);
    game.run("open 23; tap door; close");
    // Seven taps on c1 are one more than the number needs, so the other four wheels cannot open
    // the safe. After back, six taps on c1 are right again, which shows that the wheels start
    // afresh on a new visit.
    game.run("tap mv34; tap door; tap c1 x7; tap c2 x9; tap c3 x9; tap c4 x8; tap c5 x5");
    EXPECT_FALSE(game.holds("flag 69"));
    game.run("back; tap mv34; tap door; tap c1 x6; tap c2 x9; tap c3 x9; tap c4 x8; tap c5 x5");
    EXPECT_TRUE(game.holds("flag 69"));
}

TEST_F(GamesRoom, TheChestOpenedOnceOpensOnItsMonkey) {
    playTo(theatreDone);
    game.run("tap mv26; select 20; tap dd.mc; tap door");
    EXPECT_TRUE(game.holds("at mv26.dd 9 and reachable RBtn"));
    // The first opening runs on to frame 9, where RBtn can be tapped. A later visit stops at b4
    // instead, without that button.
    game.run("back; tap mv26");
    EXPECT_TRUE(game.holds("at mv26.dd b4 and not reachable RBtn"));
}

TEST_F(GamesRoom, ASawBuiltFirstComesApartForTheBlade) {
    playTo(grilleWound);
    game.run(
        "open 26; select 24; tap InWind.mc1.mc; select 27; tap InWind.mc1.mc; select 22; tap InWind.mc1.mc");
    game.run("tap object28; tap mv25; select 28; tap dd.mc");
    EXPECT_TRUE(game.holds("flag 87 and held 28 and held 22"));

    // Using item 22 on the finished saw spends both, and the blade then comes out by itself. It
    // still has two cuts to make, at mv30 and mv22, and after the second neither the blade nor
    // item 27 may be left in the inventory.
    game.run("back; open 28; select 22; tap InWind.mc1.mc; tap InWind.mc1.object24");
    EXPECT_TRUE(game.holds("held 24 and not held 22 and not held 28"));
    game.run("room; tap mv30; select 24; tap dd.mc; back; tap mv22; select 24; tap dd.mc");
    EXPECT_TRUE(game.holds("flag 85 and flag 86 and not held 24 and not held 27"));
}

TEST_F(GamesRoom, TheEmptiedSawFrameRefusesTheBladeOnceTheChainIsCut) {
    playTo(grilleWound);
    game.run(
        "open 26; select 24; tap InWind.mc1.mc; select 27; tap InWind.mc1.mc; select 22; tap InWind.mc1.mc");
    game.run("tap object28; tap mv25; select 28; tap dd.mc");
    game.run("back; open 28; select 22; tap InWind.mc1.mc; tap InWind.mc1.object24; tap InWind.mc1.object27");
    // The refusal below means something only if the frame is really empty and both parts are in
    // hand, hence the assertion.
    ASSERT_TRUE(game.holds("at InWind.mc1 b1 and held 24 and held 27"));

    // The frame is spent: the blade must stay in hand for the cushion and the net.
    game.run("select 24; tap InWind.mc1.mc");
    EXPECT_TRUE(game.holds("held 24 and not flag 78"));
}

TEST_F(GamesRoom, AWrongKeyBlocksThePadUntilItIsOpenedAgain) {
    playTo(crownTaken);
    game.run("tap mv21; tap mc29; select 37; tap dd.mc");
    // The six right keys follow a wrong c5 and still do nothing, so the pad does not look just at
    // the latest keys. Leaving it clears the mistake, and item 37 need not be used a second time.
    game.run("tap c5; tap c8; tap c0; tap c3; tap c9; tap c1; tap c6");
    EXPECT_FALSE(game.holds("flag 268"));

    game.run("back; tap mc29; tap c8; tap c0; tap c3; tap c9; tap c1; tap c6");
    EXPECT_TRUE(game.holds("page finalpages"));
}

TEST_F(GamesRoom, AGameSavedAtTheDoorContinuesInTheRoomView) {
    playTo(crownTaken);
    game.run("tap mv21; tap mc29; key; restart; continue 3");
    // That mv22 can be reached as well as mv21 shows that the whole room is open to taps, not just
    // the door's close-up in which the game was left.
    EXPECT_TRUE(game.holds("at mv21 1 and reachable mv21 and reachable mv22"));
    EXPECT_EQ(game.document().state.TopCount, 0);
    game.run("tap mv21");
    EXPECT_TRUE(game.holds("at mc29 1 and reachable mc29"))
        << "the lock plate opens again from its small view";
}

TEST_F(GamesRoom, ThePawnsThatAKnightCanTakeGlowRed) {
    playTo(coinsTaken);
    game.run("tap mv33; while held 35: select 35; tap dd.mc");
    game.run("tap door");
    const std::set<int> inReach{3, 6, 7, 8, 10, 11, 14};
    for (int man = 1; man <= 17; ++man) {
        const std::string path = "c" + std::to_string(man);
        // The first check wants red on the men in reach; the second makes sure that the others
        // have no glow of another colour either.
        EXPECT_EQ(glows(path, red), inReach.contains(man)) << path;
        EXPECT_EQ(glowsAtAll(path), inReach.contains(man)) << path;
    }
    // Taking c6 puts out its glow, while c10, red before, has to stay red. The clips c16 and c17
    // must not glow at any time here.
    game.run("tap c6");
    EXPECT_TRUE(glows("c10", red)) << "now in reach of both knights";
    EXPECT_FALSE(glowsAtAll("c6") || glowsAtAll("c16") || glowsAtAll("c17"));
}

TEST_F(GamesRoom, TheChosenDiscAndTheHollowThatItSlidesToGlowWhite) {
    playTo(ballsTaken);
    game.run("tap mv27; tap door; while held 30: select 30; tap dd.mc");
    game.run("select 34; tap dd.mc");
    game.run("tap hit4");
    EXPECT_TRUE(glows("s4", white));
    // Hollow 10 is not joined to hollow 4, so this tap is no move: it drops the choice, and disc 4
    // has to be tapped again before it can slide to 9.
    game.run("tap hit10");
    EXPECT_FALSE(glowsAtAll("s4")) << "a hollow out of its reach lets go of it";

    // The look at 250 falls in the middle of the slide, when both ends must glow. The further wait
    // of 500 lets it finish, after which no hollow may keep its glow.
    game.run("tap hit4; tap hit9 &; wait 250 &");
    EXPECT_TRUE(glows("s4", white) && glows("hit9", white)) << "while it slides";
    game.run("wait 500");
    for (int k = 1; k <= 14; ++k) EXPECT_FALSE(glowsAtAll("hit" + std::to_string(k))) << k;
    EXPECT_FALSE(glowsAtAll("s4"));
}

TEST_F(GamesRoom, TheStageStaysLitForALaterVisit) {
    playTo(safeOpened);
    // The visit ends between the two flags: the stage is lit, but door1 has not been tapped. The
    // next visit goes to door1 directly, without tapping door again.
    game.run("tap mv23; select 21; tap dd.mc; tap door; tap door; back");
    EXPECT_TRUE(game.holds("flag 71 and not flag 73"));
    game.run("tap mv23; tap door1");
    EXPECT_TRUE(game.holds("flag 73 and reachable object26"));
}

}  // namespace
}  // namespace tarsel::room3
