// The cellar garage's room view follows what the player does in the close-ups, also off the route's order,
// and a continued game shows the same.

#include <gtest/gtest.h>

#include "episodes/room7/episode.h"
#include "support/room_views.h"

namespace tarsel::room7 {
namespace {

// Each entry given to follow pairs the commands to play with the frames the room view must then
// show, and entries build on the ones before them.
class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 7) {}
};

// The tin goes from open chain to open lid over frames 2 and 3, while the spanner's hook changes
// only when object96 is taken. The last stage needs item 97, which is why the route is played on
// to step 12 first.
TEST_F(RoomViews, TheLockerShowsTheSpannerOnItsHookAndTheTinChainedThenOpen) {
    game.playRoute(Room{7}, 1);
    follow({
        {"tap mv56; select 64; tap mv56.dd.mc; tap mv56.dd.door",
         "at <Symbol2_319> 2 and at <SpannerHookView> 1"},
        {"tap mv56; tap object96", "at <Symbol2_319> 2 and at <SpannerHookView> 2"},
    });
    game.playRoute(Room{7}, 12);
    follow({{"tap mv56; select 97; tap mv56.dd.mc", "at <Symbol2_319> 3"}});
}

// Each action draws one bolt: the right door the middle one, the key the low one and the left door
// the top one. The bolts not yet drawn are checked to stay at frame 1.
TEST_F(RoomViews, TheRacingCabinetsBoltsAreDrawnOneByOneAsTheCupboardIsOpened) {
    follow({
        {"tap mv59; tap rightDoor.door",
         "at <TopBoltView> 1 and at <MiddleBoltView> 2 and at <LowBoltView> 1"},
        {"tap mv59; tap object64", "at <TopBoltView> 1 and at <LowBoltView> 2"},
        {"tap mv59; tap leftDoor.door",
         "at <TopBoltView> 2 and at <MiddleBoltView> 2 and at <LowBoltView> 2"},
    });
}

// The lamps bring the cabinet to frame 2 while the drawer stays shut at frame 1. The race then
// moves both on, to 3 and 2.
TEST_F(RoomViews, TheRacingCabinetShowsItsSecondDoorThenTheCup) {
    game.playRoute(Room{7}, 4);
    follow({{"tap mv57; tap mv57.dd.door; tap mv57.dd.c1; tap mv57.dd.c10; tap mv57.dd.c8; tap mv57.dd.c5",
             "at <RaceCabinetView> 2 and at <DrawerInRoom> 1"}});
    game.playRoute(Room{7}, 6);
    follow({{"room", "at <RaceCabinetView> 3 and at <DrawerInRoom> 2"}});
}

// Getting the hatch free and opening its door are separate steps with separate frames, 3 and then
// 4.
TEST_F(RoomViews, ThePitsHatchShowsTheDrawingOnceOpened) {
    game.playRoute(Room{7}, 3);
    follow({
        {"tap mv60; select 60; tap mv60.dd.mc; tap toRails.RBtn; drag DragMc 60 -13", "at <Symbol356_295> 3"},
        {"tap mv60; tap mv60.dd.door", "at <Symbol356_295> 4"},
    });
}

// The lit sheet and the slide are told apart by two clips: the light alone moves only the lamp
// view to frame 2, and the slide then moves the lamp view to 3 and the projector to 2.
TEST_F(RoomViews, TheProjectorsSheetIsLitOnceTheLightIsOnAndShowsTheWheelsOnceTheSlideIsIn) {
    game.playRoute(Room{7}, 9);
    follow(
        {{"tap mv61; tap mv61.dd.door; select 62; tap mv61.dd.mc; tap mv61.dd.door1; select 63; tap "
          "mv61.dd.mc",
          "at <ProjectorLampView> 2 and at <ProjectorInRoom> 1"}});
    game.playRoute(Room{7}, 13);
    follow({{"tap mv55; select 65; tap mv55.dd.mc", "at <ProjectorLampView> 3 and at <ProjectorInRoom> 2"}});
}

// All four nuts must be filled before the chest opens. Taking object97 afterwards changes only the
// view of the cutters.
TEST_F(RoomViews, TheLoftChestStandsOpenOnTheCuttersUntilTheyAreTaken) {
    game.playRoute(Room{7}, 11);
    follow({
        {"tap mv97; select 96; tap mv97.mc1; select 96; tap mv97.mc2; select 96; tap mv97.mc3; select 96; "
         "tap mv97.mc4",
         "at <ChestInRoom> 2 and at <LoftCuttersView> 1"},
        {"tap mv97; tap object97", "at <LoftCuttersView> 2"},
    });
}

// This runs the commands directly instead of through follow, because the frame has to be checked
// both in the room and again with the close-up open. The last check also makes sure that the boot
// can still be tapped with its lid up.
TEST_F(RoomViews, TheCarsCloseUpShowsTheBootLidUpOnceTheHandleHasOpenedIt) {
    game.playRoute(Room{7}, 7);
    game.run("room; tap mv62");
    EXPECT_TRUE(game.holds("at <CarInRoom> 1"));
    game.run("tap mc25; select 61; tap mv62.mc25.mc; room");
    EXPECT_TRUE(game.holds("at <CarInRoom> 2"));
    game.run("tap mv62");
    EXPECT_TRUE(game.holds("at <CarInRoom> 2 and reachable mc25"));
}

}  // namespace
}  // namespace tarsel::room7
