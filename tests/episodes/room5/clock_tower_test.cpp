/*
 * Plays the clock tower by taps from chosen steps of its route, to check what the room shows, what
 * a visit forgets when it ends, and what may be done out of order. Tests read clip frames, flags
 * and items, and two also look at the pixels drawn. Scripts ending in & look at the game while
 * something is still moving, where the plain ones are followed by checks at rest. A continued game
 * must come back to a state from which the puzzle can still be finished.
 */
#include <gtest/gtest.h>

#include "episodes/room5/episode.h"
#include "support/game.h"

namespace tarsel {
namespace {

// Steps of the clock tower's route, after which a test takes over.
constexpr int crankTaken = 3;
constexpr int cogsTaken = 5;
constexpr int vanesSet = 6;
constexpr int pendulumTaken = 8;
constexpr int tuneRepeated = 9;
// The battery is in hand one step before the switch is thrown, which lets a test fit it too early.
constexpr int batteryTaken = 11;
constexpr int switchThrown = 12;

class ClockTower : public testing::Test {
protected:
    Game game{{room5::episode()}};

    void playTo(int step) {
        // Starting anew lets a test ask for any step, whatever the game has done so far.
        game.run("new 5");
        game.playRoute(Room{5}, step);
        game.run("room");
    }
};

// What a close-up shows changed, the room shows too, and an item stays drawn where it lies until it is taken.
TEST_F(ClockTower, TheRoomShowsWhatEachStepChangedInItsCloseUp) {
    struct Case {
        int step;
        const char* shows;
    };
    // One game runs through the whole table, so the steps have to rise from row to row; each
    // playRoute adds what is missing since the last.
    game.run("new 5");
    for (const Case& c :
         {Case{1, "at mv54.lidView 3"}, Case{2, "at mv99.lidView 3"}, Case{3, "at mv98.grilleView 3"},
          Case{5, "at drawerView 2 and at cog1View 2 and at cog2View 2 and at cog3View 2"},
          Case{6, "at mv47.worksView 1"}, Case{7, "at mv47.worksView 5"},
          Case{8, "at cabinetView 2 and at mv50.pendulumView 2"}, Case{9, "at ropesView 2"},
          Case{10, "at mv45.pendulumView 2 and at mv45.doorView 3"}, Case{11, "at mv46.doorView 3"}}) {
        // Puts the step into a failure's message, as the loop fails on the same line for each row.
        SCOPED_TRACE(c.step);
        game.playRoute(Room{5}, c.step);
        game.run("room");
        EXPECT_TRUE(game.holds(c.shows));
    }
}

// Taking the pendulum from the wheel cabinet leaves its felt plain: no darker print where it hung, which the
// room view would show as the pendulum still in place.
TEST_F(ClockTower, TheEmptiedCabinetShowsNoPrintOfThePendulum) {
    playTo(pendulumTaken);
    ASSERT_TRUE(game.holds("at cabinetView 2 and at mv50.pendulumView 2"));
    const Image& image = game.console.screenshot(1);
    // Mean brightness of a patch of the felt, 12 wide and 14 high, at the height of the pendulum's bob.
    const auto felt = [&](int x) {
        double sum = 0;
        for (int y = 455; y < 469; ++y)
            for (int dx = 0; dx < 12; ++dx) {
                const Pixel p = *image.at(x + dx, y);
                // Adds the three colour channels, so the mean can reach 765 instead of 255. Only
                // the ratio of two such means is used, so the scale does not matter.
                sum += (p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff);
            }
        return sum / (12 * 14);
    };
    const double where = felt(536);
    // The patches on both sides lie 28 pixels away, and their mean evens out light that changes
    // across the felt.
    const double beside = (felt(508) + felt(564)) / 2;
    // Allows the patch to be up to 7 percent darker: beside felt of 300 it must be above 279.
    EXPECT_GT(where, beside * 0.93) << "where the pendulum hung is " << where << ", the felt beside it "
                                    << beside;
}

// Once the vanes are set, the board in the room shows the chart behind it with its six signs, which are
// printed in the chart's red, as the close-up does: not a bare cog on a blank disc.
TEST_F(ClockTower, TheRoomShowsTheWeatherChartsSigns) {
    playTo(vanesSet);
    ASSERT_TRUE(game.holds("at mv48.chartView 2"));
    // Red has to be more than twice green and over 30 above blue. A pixel of 200, 60, 60 counts,
    // while a grey of 120 in each channel does not.
    const int red =
        game.pixels({667, 150, 69, 69}, [](int r, int g, int b) { return r > 2 * g && r > b + 30; });
    // The square has 4761 pixels, so about 3 percent of them must be red: more than stray edges,
    // less than a filled disc.
    EXPECT_GT(red, 150) << "pixels of the signs' red on the chart";
}

TEST_F(ClockTower, TheRoomShowsEachCogOnItsAxleAndTheKeyBehindTheCuckoosDoor) {
    playTo(cogsTaken);
    game.run("tap mv47; tap mv47.door; select 100; tap mv47.mc; room");
    EXPECT_TRUE(game.holds("at mv47.worksView 2")) << "one cog behind the shut glass";
    // The route goes on in the same game, with cog 100 already on its axle.
    game.playRoute(Room{5}, tuneRepeated);
    game.run("room; tap mv45; select 57; tap mv45.mc; room");
    EXPECT_TRUE(game.holds("at mv45.pendulumView 2 and at mv45.doorView 1"))
        << "the plank is gone, the door shut";
    game.run("tap mv45; tap mv45.door; tap c1 x2; tap c2 x4; tap c3 x1; room");
    EXPECT_TRUE(game.holds("at mv45.doorView 2")) << "the key lies behind the open door until it is taken";
}

TEST_F(ClockTower, TheTuneKeepsTheBellsDeafUntilItEndsAndLeavesItsCountsBehind) {
    struct Case {
        const char* opening;
        const char* how;
    };
    // Both ways into the close-up start the tune, and the closing & keeps the script from sitting
    // it out.
    for (const Case& c :
         {Case{"tap mv53 &", "a tap"}, Case{"tap mv53; key; restart; continue 5 &", "a continued game"}}) {
        SCOPED_TRACE(c.how);
        game.run("new 5");
        game.run(c.opening);
        game.run("wait 2500 &");
        EXPECT_FALSE(game.inputOn()) << "the tune is still playing";
        EXPECT_TRUE(game.holds("at marks 1")) << "the counts stay the tune's own while it plays";
        // 2500 and 1000 make 3500, by which time the tune is over; the wait before the bells below
        // is just as long. Taps sent earlier would be lost, because input is off.
        game.run("wait 1000 &");
        EXPECT_TRUE(game.inputOn());
        EXPECT_TRUE(game.holds("at marks 2")) << "the counts stay once the tune is over";
        game.run("back; tap mv53 &");
        EXPECT_TRUE(game.holds("at marks 1")) << "a new visit hears the tune before it reads the counts";
        game.run("wait 3500 &; tap c6; tap c2; tap c4; tap c5; tap c1; tap c3");
        EXPECT_TRUE(game.holds("flag 139"));
    }
}

TEST_F(ClockTower, TheRecorderCountsOnlyTheTurnsOfOneVisit) {
    playTo(crankTaken);
    game.run("tap mv49; select 99; tap mv49.mc; tap CircleMc x7");
    EXPECT_FALSE(game.holds("flag 261"));
    EXPECT_TRUE(game.holds("at LightMc 1"));

    // Seven turns were made before leaving, so this one would be the eighth if turns were carried
    // over. Seven more in this visit make the real eighth.
    game.run("back; tap mv49; tap CircleMc");
    EXPECT_FALSE(game.holds("flag 261")) << "a new visit starts the line again";
    game.run("tap CircleMc x7");
    EXPECT_TRUE(game.holds("flag 261 and at LightMc 2"));
    game.run("tap CircleMc");
    EXPECT_TRUE(game.holds("at LightMc 1")) << "the lamp lights at the eighth dot only";
    game.run("tap CircleMc x8");
    EXPECT_TRUE(game.holds("at LineMc 5")) << "after winding back, the line draws again";
}

TEST_F(ClockTower, TheOrganPlaysOnlyAfterTheLineAndOnlyInOneGo) {
    playTo(crankTaken);
    const char* tune = "tap c3; tap c1; tap c3; tap c2; tap c3; tap c3; tap c1; tap c2";
    // The string is built first because two plain character pointers cannot be added.
    game.run(std::string{"tap mv100; tap mv100.door; "} + tune);
    EXPECT_FALSE(game.holds("flag 262")) << "the line has not been drawn";

    game.run("room; tap mv49; select 99; tap mv49.mc; tap CircleMc x8; room");
    // The whole tune follows the stray c1 and is still refused, so the organ does not look just at
    // the last eight notes. Leaving and coming back clears the try.
    game.run("tap mv100; tap mv100.door; tap c1; " + std::string{tune});
    EXPECT_FALSE(game.holds("flag 262")) << "a slip spoils the try";
    game.run(std::string{"back; tap mv100; tap mv100.door; "} + tune);
    EXPECT_TRUE(game.holds("flag 262 and finished 49 and at mv100.dd b2"));
}

TEST_F(ClockTower, TheCuckooClocksDialsLeadBackToItsDoor) {
    playTo(tuneRepeated);
    game.run("tap mv45; select 57; tap mv45.mc; tap mv45.door");
    ASSERT_TRUE(game.holds("at mv45.dd b4"));
    // One dial is moved first, so that its return to 1 after the door is opened again shows a real
    // reset.
    game.run("tap mv45.c1; back");
    EXPECT_TRUE(game.holds("at mv45.dd b3")) << "the first back press goes to the closed door";
    game.run("tap mv45.door");
    EXPECT_TRUE(game.holds("at mv45.c1 1")) << "the dials sprang home";
    // The way out has two levels, from the dials to the door and from the door to the room, and
    // neither may set flag 141.
    game.run("back; back");
    EXPECT_TRUE(game.holds("not reachable mv45.dd and not flag 141"));
}

TEST_F(ClockTower, ABatteryFittedBeforeTheSwitchWaitsForTheCurrent) {
    playTo(batteryTaken);
    game.run("tap mv51; select 59; tap mv51.mc");
    EXPECT_TRUE(game.holds("flag 146 and at mv51.dd b2"));
    game.run("back; tap mv52; tap mv52.door");
    // The switch is thrown at mv52, yet the change is checked in mv51, where the battery waits at
    // b2. Without it the next visit could not begin at the levers.
    EXPECT_TRUE(game.holds("at mv51.sclip 3"));
    game.run("back; tap mv51");
    EXPECT_TRUE(game.holds("at mv51.dd b3")) << "the levers are there at once";
    game.run("tap c1; tap c3; tap c5; wait 5000");
    EXPECT_TRUE(game.holds("page finalpages"));
}

TEST_F(ClockTower, AGameSavedAsTheLiftOpensComesBackToTheLevers) {
    playTo(switchThrown);
    game.run("tap mv51; select 59; tap mv51.mc; tap c1; tap c3; tap c5 &");
    game.run("wait 1200 &");
    // If the lift had already finished, the page would have changed and the save would be made at
    // the wrong moment, so the test stops here.
    ASSERT_TRUE(game.holds("flag 148 and page main")) << "the lift is opening";
    // The save keeps the last moment at rest, before the levers were set.
    game.run("deactivate &");
    game.run("restart; continue 5");
    // Flag 147 is clear again although the levers had been set, so they must be pulled once more
    // to reach the end.
    EXPECT_TRUE(game.holds("not flag 147 and at mv51.dd b3"));
    game.run("tap c1; tap c3; tap c5; wait 5000");
    EXPECT_TRUE(game.holds("page finalpages"));
}

TEST_F(ClockTower, TheCabinetForgetsAHalfMadeMoveWhenItCloses) {
    playTo(pendulumTaken - 1);
    // The two taps disturb the wheel before the close-up is left. If any of that remained, the
    // route's moves would start from another position and flag 138 would not be set.
    game.run("tap mv50; tap mv50.door; tap hit4; tap hit7; back; tap mv50");
    EXPECT_TRUE(game.holds("at mv50.dd 1")) << "the door is shut again";
    // The route's twelve moves solve the wheel only from the start.
    game.playRoute(Room{5}, pendulumTaken);
    EXPECT_TRUE(game.holds("flag 138 and taken 57"));
}

}  // namespace
}  // namespace tarsel
