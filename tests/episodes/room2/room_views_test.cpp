// The hall's room view, and the great door's close-up, follow what the player does in the close-ups, also
// off the route's order, and a continued game shows the same.

#include <gtest/gtest.h>

#include <string>

#include "episodes/room2/episode.h"
#include "support/room_views.h"

namespace tarsel::room2 {
namespace {

class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 2) {}
};

// The fanlight over the great door holds the bells, hourglasses and stars of the door's close-up, in their
// cream on the night sky, and not only its glow: the strongbox's code is counted there.
TEST_F(RoomViews, TheFanlightShowsItsSignsInTheHall) {
    const int cream = game.pixels({502, 119, 124, 72},
                                  [](int r, int g, int b) { return r > 215 && g > 200 && r - b > 30; });
    EXPECT_GT(cream, 250) << "pixels of the fanlight's signs";
}

TEST_F(RoomViews, TheNicheAndTheClockKeepWhatIsStillOnThem) {
    game.playRoute(Room{2}, 3);
    follow({
        {"tap mv16; select 14; tap mv16.dd.mc",
         "at mv20.ee 2 and at <NicheScissorsView> 1 and at <NicheLeadView> 1 and at <CuckooSwitchView> 1"},
        {"tap mv16; tap mv16.dd.door", "at <CuckooSwitchView> 2"},
        // The lead can go first: the scissors stay on the sill.
        {"tap mv20; tap wire2Num", "at <NicheScissorsView> 1 and at <NicheLeadView> 2"},
        {"tap mv20; tap object15", "at <NicheScissorsView> 2 and at <NicheLeadView> 2"},
        // Cut down, the switch lies on the bracket until it is taken.
        {"tap mv16; select 15; tap mv16.dd.mc", "at <CuckooSwitchView> 3"},
        {"tap mv16; tap switch2Num", "at <CuckooSwitchView> 4"},
    });
}

// Once the clock is wound, its cuckoo's door stands a crack ajar in the hall, with the string's end and the
// white switch in the gap: something is behind it. Before, the door is shut and shows nothing pale.
TEST_F(RoomViews, TheWoundClocksCuckooDoorShowsTheSwitchInItsGap) {
    const auto pale = [this] {
        return game.pixels({424, 54, 20, 24},
                           [](int r, int g, int b) { return r > 190 && g > 180 && b > 160; });
    };
    game.playRoute(Room{2}, 3);
    game.run("room");
    EXPECT_EQ(pale(), 0) << "pale pixels in the shut cuckoo's door";
    follow({{"tap mv16; select 14; tap mv16.dd.mc", "at mv16.ee 3"}});
    EXPECT_GT(pale(), 4) << "pale pixels of the string and switch in the door's gap";
}

TEST_F(RoomViews, TheSwitchboardShowsItsLeadAndTheWeatherDrawerItsTwoThings) {
    game.playRoute(Room{2}, 6);
    follow({
        {"tap mv17; select 12; tap dd.mc; select 12; tap dd.mc; select 12; tap dd.mc",
         "at <SwitchboardDoorView> 1 and at <SwitchboardLeadView> 2"},
        {"tap mv17; tap wire3Num", "at <SwitchboardDoorView> 2"},
    });
    game.playRoute(Room{2}, 7);
    const std::string slides =
        "tap hit12; tap hit13; tap hit16; tap hit21; tap hit20; tap hit19; tap hit18; tap hit17; tap hit14; "
        "tap hit9; tap hit6; tap hit1; tap hit2; tap hit3; tap hit7; tap hit11; ";
    const std::string solveThenTakeTheKey = "tap mv18; tap mv18.dd.door; " + slides + slides + "tap object17";
    follow({
        {solveThenTakeTheKey.c_str(),
         "at <Symbol88_198> 2 and at <DrawerLeverView> 1 and at <DrawerKeyView> 2"},
        {"tap mv18; tap object16", "at <DrawerLeverView> 2 and at <DrawerKeyView> 2"},
    });
}

TEST_F(RoomViews, TheGreatDoorsLetterBoxShowsItsKeyItsFlapAndTheCapsule) {
    game.playRoute(Room{2}, 8);
    follow({
        {"tap mv19; tap mc10; select 17; tap mc10.dd.mc", "at mv19.<Symbol152_226> 2"},
        // The flap lifted before the post has sent anything: the box stays empty.
        {"tap mv19; tap mc10; tap mc10.dd.door", "at mv19.<Symbol152_226> 3"},
        {"tap mv19; tap mc8; select 16; tap mc8.dd.mc; tap mc8.dd.door", "at mv19.<Symbol152_226> 4"},
        {"tap mv19; tap mc10; tap object18", "at mv19.<Symbol152_226> 5"},
    });
    game.run("room; tap mv19");
    EXPECT_TRUE(game.holds("at mc10.<Symbol152_226> 5 and at mc8.<Symbol116_235> 3"));
}

TEST_F(RoomViews, TheDoorsCloseUpShowsTheKeyOnTheStandAndTheCapsuleInTheSender) {
    game.run("room; tap mv19");
    EXPECT_TRUE(game.holds("at mc7.<UmbrellaKeyView> 1 and at mc8.<Symbol116_235> 1"));
    game.run("tap mc7; tap object14; back");
    EXPECT_TRUE(game.holds("at mc7.<UmbrellaKeyView> 2"));
    game.run("key; restart; continue 2; room; tap mv19");
    EXPECT_TRUE(game.holds("at mc7.<UmbrellaKeyView> 2"));
}

TEST_F(RoomViews, TheHallShowsTheStandsKeyAndTheSendersCapsuleAndLeverBesideTheGreatDoor) {
    EXPECT_TRUE(game.holds("at <UmbrellaKeyView> 1 and at <Symbol116_235> 1"));
    follow({{"tap mv19; tap mc7; tap object14", "at <UmbrellaKeyView> 2"}});
    game.playRoute(Room{2}, 8);
    follow({
        // Fitted, the lever stands on its pivot and the capsule still waits in the chamber.
        {"tap mv19; tap mc8; select 16; tap mc8.dd.mc", "at <Symbol116_235> 2"},
        {"tap mv19; tap mc8; tap mc8.dd.door", "at <Symbol116_235> 3"},
    });
}

TEST_F(RoomViews, TheGlazedCabinetShowsTheCogThenTheStrongboxOpenOnItsKey) {
    game.playRoute(Room{2}, 10);
    follow({
        {"tap mv15; tap mv15.dd.door; select 18; tap mv15.dd.mc",
         "at <Symbol156_289> 2 and at <Symbol153_286> 1"},
        {"tap mv15; tap mv15.dd.door; tap mv15.dd.c1 x3; tap mv15.dd.c2 x4; tap mv15.dd.c3 x6",
         "at <Symbol153_286> 2"},
        {"tap mv15; tap object19", "at <Symbol153_286> 3"},
    });
}

TEST_F(RoomViews, TheGreatDoorsLockPlateShowsHowFarItsLockHasGot) {
    game.playRoute(Room{2}, 11);
    follow({
        {"tap mv19; tap mc9; select 19; tap mc9.dd.mc", "at mv19.<DoorLockView> 2"},
        {"tap mv19; tap mc9; drag DragMc -160 0", "at mv19.<DoorLockView> 3"},
        {"tap mv19; tap mc9; tap RotateBtn; tap LeftBtn; tap RotateBtn; tap LeftBtn; tap LeftBtn; "
         "tap RotateBtn; tap LeftBtn; tap LeftBtn; tap RotateBtn; tap LeftBtn; tap LeftBtn; tap RotateBtn",
         "at mv19.<DoorLockView> 4"},
    });
}

}  // namespace
}  // namespace tarsel::room2
