// The workshop's room view follows each stage of a repair, and what is left in each drawer, cupboard and
// tray, also off the route's order; a continued game shows the same.

#include <gtest/gtest.h>

#include <string>

#include "episodes/room6/episode.h"
#include "support/room_views.h"

namespace tarsel::room6 {
namespace {

class RoomViews : public RoomViewsTest {
protected:
    // The base class gets the episode and the room number here. The steps that a test gives to
    // follow build on one another: what one step fits, opens or takes is still so for the next.
    RoomViews() : RoomViewsTest(episode(), 6) {}
};

// Clearing a1 to a14 moves the clip inside mv80 to 3 but leaves both framed pairs at 1. Each
// framed pair has a view of its own, so either can go to 2 while the other stays.
TEST_F(RoomViews, TheTileCabinetEmptiesAsItsPairsAreCleared) {
    game.playRoute(Room{6}, 1);
    const char* const plain =
        "tap a1; tap a2; tap a3; tap a4; tap a5; tap a6; tap a7; tap a8; tap a9; tap a10; "
        "tap a11; tap a12; tap a13; tap a14";
    // follow is given the plain pointer from c_str(), so this string needs a name that outlives
    // the call.
    const std::string cleared = std::string{"tap mv80; "} + plain;
    follow({
        {"tap mv80; tap door", "at mv80.<Symbol409_202> 2 and at <StarPairView> 1 and at <KeyPairView> 1"},
        {cleared.c_str(), "at mv80.<Symbol409_202> 3 and at <StarPairView> 1 and at <KeyPairView> 1"},
        // The key's pair can go first: the star's stays.
        {"tap mv80; tap a17; tap a18", "at <StarPairView> 1 and at <KeyPairView> 2"},
        {"tap mv80; tap a15; tap a16", "at <StarPairView> 2 and at <KeyPairView> 2"},
    });
}

// One clip counts the work done in a row: item 77 once, 79 twice and 80 twice take it from 2 to 6.
// Switches have a clip each, since a counter could not tell which one is thrown: after d3, view 3
// is at 2 and view 1 still at 1.
TEST_F(RoomViews, TheSwitchboardShowsEachBoltSpannerAndSwitch) {
    game.playRoute(Room{6}, 16);
    follow({
        {"tap mv73; select 77; tap dd.mc", "at <SwitchboardView> 2"},
        {"tap mv73; select 79; tap dd.mc", "at <SwitchboardView> 3"},
        {"tap mv73; select 79; tap dd.mc", "at <SwitchboardView> 4"},
        {"tap mv73; select 80; tap dd.mc", "at <SwitchboardView> 5"},
        {"tap mv73; select 80; tap dd.mc", "at <SwitchboardView> 6 and at <SwitchView1> 1"},
        // Switches are thrown in any order, and each shows its own.
        {"tap mv73; tap d3", "at <SwitchView3> 2 and at <SwitchView1> 1 and at <SwitchView4> 1"},
        {"tap mv73; tap d4; tap d1; tap d2",
         "at <SwitchView1> 2 and at <SwitchView2> 2 and at <SwitchView3> 2 and at <SwitchView4> 2"},
    });
}

TEST_F(RoomViews, ThePartsChestShowsEachDrawerOpenOnWhatIsStillInIt) {
    game.playRoute(Room{6}, 2);
    follow({
        {"tap mv69; select 68; tap mc30.mc", "at <Symbol371_341> 2 and at <ChestKeyView> 1"},
        {"tap mv69; tap object72", "at <ChestKeyView> 2"},
    });
    // This drawer holds two things, so it has one clip for itself and one for each of them. Taking
    // object77 first must move its view to 2 and leave the other at 1, which a count of things
    // left could not show.
    game.playRoute(Room{6}, 13);
    follow({
        {"tap mv69; tap mc31; tap c1 x4; tap c2 x6; tap c3 x7",
         "at <Symbol190_339> 2 and at <ChestMalletView> 1 and at <ChestCuttersView> 1"},
        // The cutters can go first: the mallet stays in the drawer.
        {"tap mv69; tap object77", "at <ChestMalletView> 1 and at <ChestCuttersView> 2"},
        {"tap mv69; tap object76", "at <ChestMalletView> 2 and at <ChestCuttersView> 2"},
    });
    game.playRoute(Room{6}, 18);
    follow({
        {"tap mv69; tap mc32; tap c1 x8; tap c2 x5; tap c3 x6; tap c4 x7",
         "at <Symbol370_340> 2 and at <ChestTinView> 1"},
        {"tap mv69; tap object81", "at <ChestTinView> 2"},
    });
}

// The cupboard and the ink in it are two clips. The object69 taken there is then used on the
// automaton, whose single clip counts what it was given: 2 after item 69, 3 after item 67.
TEST_F(RoomViews, TheCupboardTheAutomatonAndTheSafeShowWhatIsLeftInThem) {
    game.playRoute(Room{6}, 3);
    follow({
        {"tap mv66; select 72; tap dd.mc", "at <Symbol427_253> 2 and at <InkView> 1"},
        {"tap mv66; tap object69", "at <InkView> 2"},
        {"tap mv68; select 69; tap dd.mc", "at <Symbol428_259> 2"},
        {"tap mv68; select 67; tap dd.mc", "at <Symbol428_259> 3"},
    });
    game.playRoute(Room{6}, 8);
    follow({
        {"tap mv65; tap door; tap c1 x4; tap c2 x2; tap c3 x6; tap c4 x5; tap c5 x6",
         "at <Symbol436_273> 2 and at <SafeScrewdriverView> 1"},
        {"tap mv65; tap object73", "at <SafeScrewdriverView> 2"},
    });
}

// The cuckoo's clip runs from 2 to 5: two items fitted, the door opened, object84 taken. The steps
// must stay in this order, as the music box then takes item 84.
TEST_F(RoomViews, TheCuckooTheMusicBoxAndTheCaseShowWhatWasFittedToThem) {
    game.playRoute(Room{6}, 6);
    follow({
        {"tap mv74; select 70; tap dd.mc", "at <CuckooView> 2"},
        {"tap mv74; select 71; tap dd.mc", "at <CuckooView> 3"},
        {"tap mv74; tap door", "at <CuckooView> 4"},
        {"tap mv74; tap object84", "at <CuckooView> 5"},
        {"tap mv81; select 84; tap dd.mc", "at <MusicBoxView> 2"},
    });
    game.playRoute(Room{6}, 12);
    follow({
        {"tap mv72; select 75; tap dd.mc", "at <ShutterView> 2"},
        {"tap mv72; tap c1; tap c3", "at <ShutterView> 3"},
    });
}

TEST_F(RoomViews, TheRegulatorShowsEachStageFromItsBackPlateToItsBolts) {
    game.playRoute(Room{6}, 9);
    follow({
        {"tap mv79; select 73; tap dd.mc", "at <RegulatorView> 2"},
        {"tap mv79; tap screw1Num; tap screw2Num; tap screw3Num; tap screw4Num; tap screw5Num; tap "
         "screw6Num; "
         "tap object86",
         "at <RegulatorView> 3 and at <RegulatorWatchView> 1 and at <RegulatorHandleView> 1"},
        {"tap mv79; tap object75", "at <RegulatorWatchView> 1 and at <RegulatorHandleView> 2"},
        {"tap mv79; tap object74", "at <RegulatorWatchView> 2 and at <RegulatorHandleView> 2"},
    });
    // RegulatorView goes up by one for a finished stage, not for each tap. Item 85 is used six
    // times for the one change from 5 to 6, while item 73 serves two stages: 6 to 7, then,
    // together with s1 to s6, 7 to 8. The bolts have views of their own, as bolt 2 can go before
    // bolt 1.
    game.playRoute(Room{6}, 15);
    follow({
        {"tap mv79; select 78; tap dd.mc", "at <RegulatorView> 4"},
        {"tap mv79; select 86; tap dd.mc", "at <RegulatorView> 5"},
        {"tap mv79; select 85; tap dd.mc; select 85; tap dd.mc; select 85; tap dd.mc; select 85; tap dd.mc; "
         "select 85; tap dd.mc; select 85; tap dd.mc",
         "at <RegulatorView> 6"},
        {"tap mv79; select 73; tap dd.mc", "at <RegulatorView> 7"},
        {"tap mv79; select 73; tap dd.mc; tap s1; tap s2; tap s3; tap s4; tap s5; tap s6",
         "at <RegulatorView> 8"},
        {"tap mv79; tap door", "at <RegulatorView> 9 and at <HatchBolt1View> 1 and at <HatchBolt2View> 1"},
        {"tap mv79; tap bolt2Num", "at <HatchBolt1View> 1 and at <HatchBolt2View> 2"},
    });
}

// The vice drawer holds one thing, so a single clip can show it open and full as 2, and emptied as
// 3. ViceView is separate: it is still at 1 here and moves when item 82 is used further down.
TEST_F(RoomViews, TheCrateTheTrayAndTheViceBenchShowWhatIsStillInThem) {
    game.playRoute(Room{6}, 5);
    follow({
        {"tap mv76; tap mc34; tap c1 x8; tap c2 x7; tap c3 x6", "at <ViceDrawerView> 2 and at <ViceView> 1"},
        {"tap mv76; tap object70", "at <ViceDrawerView> 3"},
    });
    // The second spanner goes first, which shows that the views are not counted up from spanner 1.
    game.playRoute(Room{6}, 10);
    follow({
        {"tap mv78; select 73; tap dd.mc",
         "at <CrateView> 2 and at <CrateSpanner1View> 1 and at <CrateSpanner2View> 1"},
        {"tap mv78; tap spanner2Num", "at <CrateSpanner1View> 1 and at <CrateSpanner2View> 2"},
    });
    game.playRoute(Room{6}, 14);
    follow({
        {"tap mv64; select 76; tap dd.mc", "at <TrayView> 2 and at <TrayCogView> 1"},
        {"tap mv64; tap object78", "at <TrayCogView> 2"},
    });
    game.playRoute(Room{6}, 20);
    follow({
        {"tap mv76; select 82; tap mc33.mc", "at <ViceView> 2"},
        {"tap mv76; tap object83", "at <ViceView> 3"},
    });
}

// The first step is the baseline: opening and closing the tin leaves its clip at 1. The cut is
// then made inside the opened item, with item 77.
TEST_F(RoomViews, TheWiredTinInTheInventoryIsOpenOnceItsWireIsCut) {
    game.playRoute(Room{6}, 19);
    follow({
        {"open 81; close", "at md81.<WiredTinItem> 1"},
        // Until the bar is taken out, the tin stays in its slot, and shows the cut.
        {"open 81; select 77; tap mc3.mc", "held 81 and at md81.<WiredTinItem> 2"},
    });
}

}  // namespace
}  // namespace tarsel::room6
