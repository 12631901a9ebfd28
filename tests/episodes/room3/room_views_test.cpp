// The games room's views follow what was done in its close-ups, and a continued game shows the same; so do
// the close-ups and the saw's page where a tool is spent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episodes/room3/episode.h"
#include "support/room_views.h"

namespace tarsel::room3 {
namespace {

// Hands the shared fixture this episode and its room number. The rows given to follow pair some
// taps with the clip frames expected after them, and they build on each other: a later row needs
// what an earlier one opened, took or paid.
class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 3) {}
};

TEST_F(RoomViews, TheTheatreShowsItsDoorThenItsCurtainThenItsLitStage) {
    game.playRoute(Room{3}, 5);
    // The first tap on door moves mv23.<Symbol220_260> from 1 to 2 but leaves <Symbol182_253> at
    // 1; the second takes that one to 4. Checking both clips in one row catches a stage that shows
    // too early.
    follow({
        {"tap mv23; select 21; tap dd.mc", "at mv23.<Symbol220_260> 1 and at <Symbol182_253> 1"},
        {"tap mv23; tap door", "at mv23.<Symbol220_260> 2 and at <Symbol182_253> 1"},
        {"tap mv23; tap door", "at <Symbol182_253> 4"},
        {"tap mv23; tap door1", "at <Symbol182_253> 5 and at <SawFrameView> 1"},
        {"tap mv23; tap door1; tap object26", "at <Symbol182_253> 5 and at <SawFrameView> 2"},
    });
}

TEST_F(RoomViews, TheChestShowsItsKeyInTheLockAndThenItsLidOpen) {
    game.playRoute(Room{3}, 6);
    follow({
        {"tap mv26; select 20; tap dd.mc", "at mv26.<ChestView> 2"},
        {"tap mv26; tap door", "at mv26.<ChestView> 3"},
    });
}

TEST_F(RoomViews, TheSafeAndTheLockerShowWhatIsStillInThem) {
    game.playRoute(Room{3}, 4);
    follow({
        {"tap mv34; tap door; tap c1 x6; tap c2 x9; tap c3 x9; tap c4 x8; tap c5 x5",
         "at <Symbol174_275> 2 and at <CrankView> 1"},
        {"tap mv34; tap object25", "at <CrankView> 2"},
    });
    // The same game goes on here, so the route has to carry on from the safe that was just opened
    // and emptied by hand.
    game.playRoute(Room{3}, 14);
    // The balls can be taken in any order, and each shelf shows its own.
    follow({
        {"tap mv31; select 33; tap dd.mc",
         "at <LockerLeftBallView> 1 and at <StripedBallView> 1 and at <LockerRightBallView> 1"},
        {"tap mv31; tap green3Num",
         "at <LockerLeftBallView> 1 and at <StripedBallView> 1 and at <LockerRightBallView> 2"},
        {"tap mv31; tap object34",
         "at <LockerLeftBallView> 1 and at <StripedBallView> 2 and at <LockerRightBallView> 2"},
    });
}

TEST_F(RoomViews, TheCabinetAndTheDoorShowWhatTheirGamesAndTheCrownOpened) {
    game.playRoute(Room{3}, 8);
    // Going to the room changes nothing in the puzzles, so this row checks what the route itself
    // has left there.
    follow({{"room", "at <Symbol215_219> 2 and at <CabinetView> 1"}});
    game.playRoute(Room{3}, 17);
    follow({
        {"room", "at <CabinetView> 4 and at <CrownView> 1"},
        {"tap mv21; tap mc29; select 37; tap dd.mc", "at mv21.<CrownView> 2"},
    });
}

TEST_F(RoomViews, TheCageShowsItsDoorSwungOpenThenItsDieGone) {
    game.playRoute(Room{3}, 11);
    follow({
        {"tap mv25; select 28; tap dd.mc", "at mv25.<CageView> 2"},
        {"tap mv25; tap object31", "at mv25.<CageView> 3"},
    });
}

TEST_F(RoomViews, TheChessTableShowsEachCoinPaidThenItsLidRaisedOverThePrize) {
    game.playRoute(Room{3}, 16);
    // Item 35 is used twice, once for each slot. The table stays at 1 with both slots paid, and
    // moves to 2 only after the fifteen taps of the third row.
    follow({
        {"tap mv33; select 35; tap dd.mc",
         "at <CoinSlot1View> 2 and at <CoinSlot2View> 1 and at <ChessTableView> 1"},
        {"tap mv33; select 35; tap dd.mc", "at <CoinSlot2View> 2 and at <ChessTableView> 1"},
        {"tap mv33; tap door; tap c6; tap c11; tap c13; tap c7; tap c12; tap c10; tap c8; tap c14; tap c15; "
         "tap c9; tap c5; tap c2; tap c1; tap c3; tap c4",
         "at <ChessTableView> 2"},
        {"tap mv33; tap object37", "at <ChessTableView> 3"},
    });
}

// Item 25 is used here and at mv27, and leaves the inventory with the later of the two uses. Used
// here first, it stays held and the monkey's clip is at 1; used at mv27 first, it is gone and the
// clip is at 2.
TEST_F(RoomViews, TheCrankStaysInTheMonkeyOnlyWhenItIsSpentThere) {
    const std::string windMonkey =
        "room; tap mv26; select 20; tap dd.mc; tap door; tap RBtn; select 25; tap dd.mc";
    game.playRoute(Room{3}, 6);
    game.run(windMonkey);
    EXPECT_TRUE(game.holds("held 25 and at mv26.dd.<Symbol215_219> 1"));

    // The first half has already wound the monkey, so the other order of the two uses needs a new
    // game.
    game.run("new 3");
    game.playRoute(Room{3}, 6);
    game.run("room; tap mv27; select 25; tap dd.mc");
    game.run(windMonkey);
    EXPECT_TRUE(game.holds("not held 25 and at mv26.dd.<Symbol215_219> 2"));
}

TEST_F(RoomViews, TheSawFrameInTheInventoryShowsWhatIsFittedToIt) {
    struct Stage {
        const char* play;
        int shows;  ///< 1 bare, 2 with its blade, 3 with the clamp on but loose, 4 whole.
    };
    game.playRoute(Room{3}, 8);
    // The rows run in one game and each starts from the frame the last one left. Item 22 works
    // both ways: it takes the loose clamp from 3 to 4, and on the whole saw of the last row it
    // goes from 4 straight back to 1. The row before that one checks that a continued game still
    // shows 4.
    for (const auto& [play, shows] : std::vector<Stage>{
             {"open 26", 1},
             {"select 24; tap InWind.mc1.mc", 2},
             {"tap InWind.mc1.object24", 1},
             {"select 24; tap InWind.mc1.mc; select 27; tap InWind.mc1.mc", 3},
             {"select 22; tap InWind.mc1.mc", 4},
             {"close; key; restart; continue 3; room", 4},
             {"open 26; select 22; tap InWind.mc1.mc", 1},
         }) {
        game.run(play);
        EXPECT_TRUE(game.holds("at md26.<SawFrameItem> " + std::to_string(shows))) << "after: " << play;
    }
}

TEST_F(RoomViews, TheSawPageSaysWhichToolsAreLeftBehind) {
    const std::string buildSaw =
        "open 26; select 24; tap InWind.mc1.mc; select 27; tap InWind.mc1.mc; select 22; tap InWind.mc1.mc";
    // Both of the bare blade's cuts made: taking the saw spends the screwdriver.
    game.playRoute(Room{3}, 10);
    game.run("room; " + buildSaw);
    // The whole saw stands at b6 in both cases, so that label cannot tell them apart; the clip
    // inside it does.
    EXPECT_TRUE(game.holds("at InWind.mc1 b6 and at InWind.mc1.<Symbol216_207> 2"));

    // The chain cut first: taking the blade back leaves the frame and the screwdriver.
    game.run("new 3");
    game.playRoute(Room{3}, 8);
    game.run("room; " + buildSaw);
    EXPECT_TRUE(game.holds("at InWind.mc1 b6 and at InWind.mc1.<CushionView> 1"));
    // The saw is taken and used at mv25 before it is opened again, so the tools are judged by what
    // is still to be cut after the chain.
    game.run("tap object28; tap mv25; select 28; tap dd.mc; room; open 28; select 22; tap InWind.mc1.mc");
    EXPECT_TRUE(game.holds("at InWind.mc1 b9 and at InWind.mc1.<CageView> 2"));
}

}  // namespace
}  // namespace tarsel::room3
