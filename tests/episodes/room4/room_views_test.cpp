// The laboratory's room view follows what the player does in the close-ups, also off the route's order,
// and a continued game shows the same.

#include <gtest/gtest.h>

#include "episodes/room4/episode.h"
#include "support/room_views.h"

namespace tarsel::room4 {
namespace {

class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 4) {}
};

TEST_F(RoomViews, TheSupplyChestStandsOpenOnceAnythingIsTakenFromIt) {
    game.run("new 4");
    const auto fileShown = [this] { return game.clip("mv38.file").visible; };
    follow({{"tap mv38", "at <SupplyChestView> 1"},
            // The ore first: the file still lies in the top tray.
            {"tap mv38; tap RBtn; tap object38", "at <SupplyChestView> 2"}});
    EXPECT_TRUE(fileShown());
    follow({{"tap mv38; tap object39", "at <SupplyChestView> 2 and finished 38"}});
    EXPECT_FALSE(fileShown());
}

TEST_F(RoomViews, TheCupboardsDoorsStandOpenOnWhatIsLeftInTheirBays) {
    game.playRoute(Room{4}, 16);
    follow({
        {"tap mv41; tap mc19; tap c1 x7; tap c2 x8; tap c3 x5; tap c4 x9",
         "at <Symbol259_284> 2 and at <Symbol260_285> 1"},
        {"tap mv41; random 0; tap mc20; tap hit2; tap hit12; tap hit12; tap hit2",
         "at <Symbol259_284> 2 and at <Symbol260_285> 2"},
        {"tap mv41; tap object41", "at <Symbol259_284> 2 and at <Symbol260_285> 3"},
        {"tap mv41; tap object40", "at <Symbol259_284> 3 and at <Symbol260_285> 3"},
    });
}

TEST_F(RoomViews, TheWorkbenchShowsItsViceAndDrawerAtEachStage) {
    game.playRoute(Room{4}, 20);
    follow({
        {"tap mv40; select 49; tap mv40.dd.mc", "at <ViceView> 2"},
        {"tap mv40; select 50; tap mv40.dd.mc", "at <ViceView> 3"},
        {"tap mv40; select 39; tap mv40.dd.mc", "at <ViceView> 4 and at <WorkbenchDrawerView> 1"},
        {"tap mv40; tap object53", "at <ViceView> 5"},
        {"tap mv40; select 53; tap mv40.ee.mc", "at <WorkbenchDrawerView> 2"},
        {"tap mv40; tap object54", "at <WorkbenchDrawerView> 3"},
    });
}

TEST_F(RoomViews, TheTallCabinetShowsTheTimeSwitchAsItStands) {
    game.playRoute(Room{4}, 9);
    follow({
        {"tap mv37; tap mc12; tap mc12.door", "at <dfds_317> 2 and at mv37 1"},
        {"tap mv37; tap mc12; tap u1 x9; tap u3 x6", "at <dfds_317> 3"},
    });
    // The cabinet's close-up shows the flap as the room does.
    game.run("room; tap mv37");
    EXPECT_TRUE(game.holds("at mv37.mc12.<dfds_317> 3"));
}

TEST_F(RoomViews, TheMagnetsTrayShowsItsEtchingAndWhereTheStrikerIs) {
    game.playRoute(Room{4}, 7);
    const auto strikerOnTray = [this] { return game.clip("mv40.object47").visible; };
    follow({
        {"wait", "at <Symbol54copy8_270> 1"},
        // Etched, the striker still clings in the magnet's pull.
        {"tap mv40; tap mc18; select 46; tap mc18.ee.mc", "at <Symbol54copy8_270> 2"},
        {"tap mv37; tap mc12; tap mc12.door; tap u1 x9; tap u3 x6", "at <Symbol54copy8_270> 3"},
    });
    EXPECT_TRUE(strikerOnTray());
    follow({{"tap mv40; tap mc18; tap mc18.object47", "at <Symbol54copy8_270> 3 and taken 47"}});
    EXPECT_FALSE(strikerOnTray());
}

TEST_F(RoomViews, TheFoundryTableShowsTheTinAndTheProjectorAsItsCloseUpLeavesThem) {
    game.playRoute(Room{4}, 4);
    const auto tinShown = [this] {
        const bool inRoom = game.clip("mv39.tin").visible;
        game.run("tap mv39");
        const bool inCloseUp = game.clip("mv39.mc16.tin").visible;
        game.run("room");
        EXPECT_EQ(inRoom, inCloseUp) << "the room and the foundry's close-up disagree about the tin";
        return inRoom;
    };
    follow({{"wait", "at <ProjectorView> 1"}});
    EXPECT_TRUE(tinShown());
    follow({{"tap mv39; tap mc16; tap object44", "at <ProjectorView> 1 and taken 44"}});
    EXPECT_FALSE(tinShown());

    // The screen stays blank with the lens in, and shows the pictures once the lamp is on.
    game.playRoute(Room{4}, 9);
    follow({{"tap mv39; tap mc16; select 43; tap mc16.dd.mc", "at <ProjectorView> 2"},
            {"tap mv39; tap mc16; tap mc16.dd.door", "at <ProjectorView> 3"}});
}

}  // namespace
}  // namespace tarsel::room4
