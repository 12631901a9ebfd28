/*
 * Builds one small episode from rows that give each named clip its behaviour, then plays it by
 * text commands and asks about flags, items and clip frames. A test opens a close-up by tapping
 * its mv hotspot, acts inside it and leaves by "back" or "room". "key; restart; continue 1" saves,
 * starts afresh and loads, to show what a save keeps. A plain command waits until the game has
 * settled, while a trailing & returns in the middle of a step.
 */
#include <gtest/gtest.h>

#include "runtime/kinds.h"
#include "runtime/locks.h"
#include "support/game.h"

namespace tarsel {
namespace {

namespace flag {
// The conditions below write these as bare numbers, so "flag 2" is ventOpen and "flag 29" is
// chestOpen. Change a number here and the texts must change with it.
constexpr Flag plateOff{1};
constexpr Flag ventOpen{2};
constexpr Flag firstGearSlot{16};
constexpr Flag clueSeen{28};
constexpr Flag chestOpen{29};
}  // namespace flag

/// The rows of the bare study in `tests/art/room1/room.svg`. Its numbers are the study's, so that the item
/// uses of the real tables apply: the screwdriver (2) opens the plate (mv4) and the vent (mv14).
Episode fixtureStudy() {
    auto library = std::make_shared<Library>();
    library->add("FixShelf", Pickup{.item = Item{2}}, Pickup{.item = Item{3}}, Pickup{.item = Item{4}},
                 Pickup{.item = Item{5}}, Pickup{.item = Item{7}}, Pickup{.item = Item{9}},
                 Pickup{.item = Item{10}}, PartPickup{.parts = {{Counted::Wheel, 1}}});
    // The target counts as done by the same flag that the first frame of the animation sets. Item
    // 6 lies at b3, where the animation ends, so it can be taken only from an opened vent.
    library->add("FixVent", Target{.hint = HintPage{1}, .done = flag::ventOpen},
                 Animation{.first = flag::ventOpen}, Pickup{.at = "b3", .item = Item{6}});
    library->add("FixPlate", Target{.hint = HintPage{1}, .done = flag::plateOff},
                 Animation{.first = flag::plateOff});
    // The dials start at 1, so the answer 3 and 5 takes two taps on c1 and four on c2. The latch
    // also wants the clue's flag; solved, it moves the view to b2, where item 8 lies.
    library->add("FixChest",
                 DialLock{.at = "b1",
                          .frameArr = {3, 5},
                          .latch = {.clue = flag::clueSeen, .solved = flag::chestOpen, .opensTo = "b2"}},
                 Pickup{.at = "b2", .item = Item{8}});
    library->add("FixClue", Rest{.then = flag::clueSeen});
    // Six slots from flag 16 on take the flags 16 to 21, which must stay free of other uses.
    library->add("FixMachine", Target{.hint = HintPage{3}},
                 PlacedParts{.prefix = "w", .first = flag::firstGearSlot, .count = 6});
    // A view like this stands on frame 1 while its flag is unset and on frame 2 once it is set.
    library->add("FixPlateView", FlagView{{flag::plateOff}});
    library->add("FixVentView", FlagView{{flag::ventOpen}});
    library->add("FixClock", Door{.opened = Flag{4}});
    // The numbers are those of the clips mc4 and mc5 inside mv3, which hold the tap lock and the
    // key lock.
    library->add("FixSideboard", Holder{Inner{4}, Inner{5}});
    // The counts go by child: num1 wants two taps and num2 one.
    library->add(
        "FixTaps",
        TapLock{.at = 2, .prefix = "num", .counts = {2, 1}, .latch = {.solved = Flag{13}, .opensTo = "b2"}});
    // The keys are c1 to c3, and CrctArr is the order to press them in: c3, c1, c2.
    library->add("FixKeys", KeyLock{.at = 2,
                                    .firstKey = 1,
                                    .lastKey = 3,
                                    .CrctArr = {3, 1, 2},
                                    .latch = {.solved = Flag{14}, .opensTo = "b2"}});
    return {.room = Room{1}, .clips = library};
}

class Kinds : public testing::Test {
protected:
    // The fixture is built anew for each test, so each starts in the untouched room of episode 1.
    Kinds() { game.run("new 1"); }

    Game game{{fixtureStudy()}, {}, fixtureArt()};
};

TEST_F(Kinds, APickupGoesToTheInventoryOnceAndStaysGoneAfterAContinue) {
    // A wheel is a counted part: taking one raises its count and also puts item 1, which stands
    // for the wheels, in the inventory.
    game.run("tap mv9; tap object2; tap wheel1Num");
    EXPECT_TRUE(game.holds("held 2 and taken 2 and part wheel 1 and held 1"));
    EXPECT_TRUE(game.holds("not reachable object2 and not reachable wheel1Num"));

    game.run("back; tap mv9");
    EXPECT_TRUE(game.holds("not reachable object2 and not reachable wheel1Num")) << "the view remembers";

    game.run("key; restart; continue 1");
    EXPECT_TRUE(game.holds("held 2 and held 1"));
    // The save was made with mv9 open and the game continues there, so "room" has to close it
    // before the tap can open it again.
    game.run("room; tap mv9");
    EXPECT_TRUE(game.holds("not reachable object2"));
    EXPECT_EQ(game.document().array.size(), 2u) << "nothing was given twice";
}

TEST_F(Kinds, ATargetTakesOnlyItsItemAndAnItemWithTwoUsesStaysForTheSecond) {
    game.run("tap mv9; tap object2; tap wheel1Num; back");

    game.run("tap mv14; tap mc");
    EXPECT_TRUE(game.holds("at mv14.dd b1")) << "nothing selected: nothing happens";
    game.run("select 1; tap mc");
    EXPECT_TRUE(game.holds("at mv14.dd b1 and held 1")) << "the wrong item: nothing happens";

    // Item 1 is still selected after the use that failed, so selecting it again lets it go before
    // item 2 is taken up.
    game.run("select 1; select 2; tap mc");
    EXPECT_TRUE(game.holds("flag 2 and at mv14.dd b3 and held 2"))
        << "the screwdriver has another screw to undo";
    game.run("tap object6");
    EXPECT_TRUE(game.holds("held 6"));

    // The plate is the second of the screwdriver's two uses, after the vent. Done in either order,
    // the item should go only when both flags are set.
    game.run("back; tap mv4; select 2; tap mc");
    EXPECT_TRUE(game.holds("flag 1 and at mv4.dd b3 and not held 2")) << "both uses done: it is spent";

    game.run("back; tap mv14");
    EXPECT_TRUE(game.holds("at mv14.dd b3")) << "a finished target opens on its result";
}

TEST_F(Kinds, AnAnimationHoldsInputUntilItsLastFrame) {
    game.run("tap mv9; tap object2; back; tap mv14; select 2; tap mc &");
    EXPECT_FALSE(game.inputOn());
    EXPECT_TRUE(game.holds("flag 2")) << "its first frame sets its flag";
    // The animation is still running after this short wait; the & matters, as a plain wait would
    // run on to its end.
    game.run("wait 100 &");
    EXPECT_FALSE(game.inputOn());
    game.run("wait 1000");
    EXPECT_TRUE(game.inputOn());
    EXPECT_TRUE(game.holds("at mv14.dd b3"));
}

TEST_F(Kinds, ADialLockOpensOnlyOnItsAnswerAfterItsClueAndItsDialsNeverWrap) {
    // From face 1, two taps lead to 3 and four to 5. That is the right answer, but mv8 has not
    // been seen, so flag 28 is unset and the lock stays at b1.
    game.run("tap mv2; tap c1 x2; tap c2 x4");
    EXPECT_TRUE(game.holds("at mv2.dd.c1 3 and at mv2.dd.c2 5 and at mv2.dd b1"))
        << "the answer, but no clue";
    // Twenty taps from face 3 would pass the end twice if the dial wrapped round.
    game.run("tap c1 x20");
    EXPECT_TRUE(game.holds("at mv2.dd.c1 10")) << "a dial stops at its last face";

    game.run("back; tap mv8; back; tap mv2");
    EXPECT_TRUE(game.holds("at mv2.dd.c1 1")) << "stepping back sends the dials home";
    // The same taps as at first now open the lock, so the clue alone makes the difference.
    game.run("tap c1 x2; tap c2 x4");
    EXPECT_TRUE(game.holds("flag 29 and at mv2.dd b2"));
    game.run("tap object8");
    EXPECT_TRUE(game.holds("held 8"));
}

TEST_F(Kinds, ACountedPartGoesIntoTheNextFreeSlotAndTheItemIsSpent) {
    game.run("tap mv9; tap wheel1Num; back; tap mv5");
    EXPECT_TRUE(game.holds("not reachable w1")) << "an empty slot shows nothing";
    // The wheel fills the first slot, flag 16, and leaves flag 17 unset. With the count back at 0,
    // item 1 has nothing left to stand for and goes.
    game.run("select 1; tap mc");
    EXPECT_TRUE(game.holds("flag 16 and not flag 17 and reachable w1 and not held 1"));
    EXPECT_EQ(game.document().state.count(Counted::Wheel), 0);
}

TEST_F(Kinds, ASaveDuringAStepHoldsTheStateBeforeIt) {
    // In the running game flag 2 is set as soon as the animation starts, while item 6 can be taken
    // only at its end. A save of the live state here would hold half a step.
    game.run("tap mv9; tap object2; back; tap mv14; select 2; tap mc &");
    game.run("key &");
    game.run("restart; continue 1");
    EXPECT_TRUE(game.holds("not flag 2 and held 2 and not taken 6")) << "no half of the use was saved";
    // The step can be done over from its start, and it still ends with item 6.
    game.run("room; tap mv14; select 2; tap mc; tap object6");
    EXPECT_TRUE(game.holds("flag 2 and held 6"));
}

TEST_F(Kinds, ADoorOpensOnceAndStaysOpen) {
    game.run("tap mv1; tap door");
    EXPECT_TRUE(game.holds("flag 4 and at mv1.dd b2"));
    game.run("back; tap mv1");
    EXPECT_TRUE(game.holds("at mv1.dd b2"));
}

TEST_F(Kinds, AFlagViewShowsInTheRoomWhatWasDoneInACloseUp) {
    EXPECT_TRUE(game.holds("at mv4.plateView 1"));
    game.run("tap mv9; tap object2; back; tap mv4; select 2; tap mc; back");
    EXPECT_TRUE(game.holds("at mv4.plateView 2"));
    // The frame has to be right after loading as well, when no close-up has just closed to bring
    // it up to date.
    game.run("key; restart; continue 1");
    EXPECT_TRUE(game.holds("at mv4.plateView 2"));
}

TEST_F(Kinds, AFlagViewInAnotherHotspotCatchesUpAsSoonAsTheCloseUpCloses) {
    // The flag is set in mv14 but shown in mv9, so the view cannot rely on its own hotspot being
    // the one in use.
    game.run("tap mv9; tap object2; back; tap mv14; select 2; tap mc");
    EXPECT_TRUE(game.holds("flag 2 and at mv9.ventView 1")) << "hidden under the open close-up, it may wait";
    game.run("back");
    EXPECT_TRUE(game.holds("at mv9.ventView 2"));
}

TEST_F(Kinds, InnerCloseUpsOpenInTheirHolderAndReopenAfterAContinue) {
    // Frame 2 of a holder or an inner clip is its open state and frame 1 its closed one.
    game.run("tap mv3; tap mc4");
    EXPECT_TRUE(game.holds("at mv3.mc4 2 and reachable num1"));
    game.run("key; restart; continue 1");
    EXPECT_TRUE(game.holds("at mv3 2 and at mv3.mc4 2")) << "the game goes on where it was left";
    game.run("back");
    EXPECT_TRUE(game.holds("at mv3 2 and at mv3.mc4 1")) << "a back press closes the inner one first";
    game.run("back");
    EXPECT_TRUE(game.holds("at mv3 1"));
}

TEST_F(Kinds, ATapLockCountsEachChildsTapsAndForgivesNothingUntilLeft) {
    // The third tap on num1 overshoots its count of two, and the right tap on num2 does not mend
    // that. Only leaving by "back" sets the counts to zero for the second try.
    game.run("tap mv3; tap mc4; tap num1 x3; tap num2");
    EXPECT_TRUE(game.holds("not flag 13")) << "three is not two";
    game.run("back; tap mc4; tap num1 x2; tap num2");
    EXPECT_TRUE(game.holds("flag 13 and at mv3.mc4 b2"));
}

TEST_F(Kinds, AKeyLockWantsItsOrderAndAPressPastItsEndIsWrong) {
    // The presses 3, 1, 1, 2 hold the answer 3, 1, 2 with one c1 too many. A lock that passed over
    // stray presses would open here.
    game.run("tap mv3; tap mc5; tap c3; tap c1; tap c1; tap c2");
    EXPECT_TRUE(game.holds("not flag 14"));
    game.run("back; tap mc5; tap c3; tap c1; tap c2");
    EXPECT_TRUE(game.holds("flag 14 and at mv3.mc5 b2"));
}

/// One use of an item: what is held, where it is used, and what holds afterwards.
struct Use {
    // Commands run from the room of a new game. They may leave a close-up open, since "room"
    // follows them.
    const char* gets;
    int item;
    // The hotspot to open; the item is then used on the clip mc inside it.
    const char* on;
    const char* then;
};

TEST_F(Kinds, EachItemDoesWhatItsRuleSaysAndNothingElse) {
    // The screwdriver stays held in the first two rows because each new game sees only one of its
    // two uses. The rows with "not flag" pair an item with a target that does not take it: neither
    // the flag nor the inventory may change.
    const Use uses[] = {
        {"tap mv9; tap object2", 2, "mv14", "flag 2 and held 2"},
        {"tap mv9; tap object2", 2, "mv4", "flag 1 and held 2"},
        {"tap mv9; tap object2", 2, "mv5", "not flag 16 and held 2"},
        {"tap mv9; tap wheel1Num", 1, "mv5", "flag 16 and not held 1"},
        {"tap mv9; tap wheel1Num", 1, "mv14", "not flag 2 and held 1"},
        {"tap mv9; tap object7", 7, "mv4", "not flag 1 and held 7"},
    };
    for (const Use& use : uses) {
        // Flags and spent items would carry over from row to row in a shared game.
        Game fresh{{fixtureStudy()}, {}, fixtureArt()};
        fresh.run("new 1");
        fresh.run(use.gets);
        fresh.run("room; tap " + std::string{use.on} + "; select " + std::to_string(use.item) + "; tap mc");
        EXPECT_TRUE(fresh.holds(use.then)) << "item " << use.item << " on " << use.on;
    }
}

class Inventory : public Kinds {};

TEST_F(Inventory, ItPagesFiveAtATimeAndASecondTapLetsGo) {
    // Six items are one more than a page holds, so the last lies on a second page and "select" has
    // to turn pages to reach it.
    game.run("tap mv9; tap object2; tap object3; tap object4; tap object5; tap object7; tap object9; back");
    EXPECT_EQ(game.document().array.size(), 6u);
    // Each of the six can be selected, the first ones after paging back.
    for (const int item : {2, 3, 4, 5, 7, 9}) {
        game.run("select " + std::to_string(item));
        EXPECT_TRUE(game.holds("selected " + std::to_string(item)));
        game.run("select " + std::to_string(item));
        EXPECT_TRUE(game.holds("not selected " + std::to_string(item)));
    }
}

TEST_F(Inventory, ASelectedItemFindsItsRowOfTheTargetTableAndLettingGoForgetsIt) {
    game.run("tap mv9; tap object2; tap object9; back");
    // A reference into the live state, so each check below sees the value that the last command
    // left.
    const int& arrayNum = game.document().state.arrayNum;
    game.run("select 9");
    EXPECT_EQ(arrayNum, 7) << "the stars' row, for the four hollows";
    game.run("select 2");
    EXPECT_EQ(arrayNum, 1) << "the screwdriver's, for the plate and the vent";
    // Selecting the same item again lets it go, and 0 is the value for no row.
    game.run("select 2");
    EXPECT_EQ(arrayNum, 0);
    EXPECT_TRUE(game.holds("not flag 1 and not flag 2")) << "a tap on the item alone uses it on nothing";
}

TEST_F(Inventory, TheEndingDisarmsOnlyTheFirstTwentyThreeItems) {
    game.run("tap mv9; tap object2; back");
    // No row of the episode gives item 24, so it is put straight into the inventory.
    game.game().inventory.putBack(Item{24});
    game.game().inventory.allremovedfuns();
    // Item 24 lies just past the range of 1 to 23 that was disarmed, and item 2 inside it.
    // Selecting a disarmed item raises no error; it simply has no effect.
    game.run("select 24");
    EXPECT_TRUE(game.holds("selected 24"));
    game.run("select 2");
    EXPECT_TRUE(game.holds("not selected 2")) << "its clip no longer listens";
}

TEST_F(Inventory, TheDoorKeysWindowShowsItsTagUntilTheKeypadIsSolved) {
    game.run("tap mv9; tap object10; back; open 10");
    EXPECT_TRUE(game.holds("flag 37")) << "to see the tag is to have the clue";
    game.run("close");
    EXPECT_TRUE(game.holds("not reachable Close_btn"));

    // The episode has no keypad, so its flag is set by hand. With it set no window opens for the
    // item, and "open" reports that as an error although its tap has selected the item.
    game.document().state.HitProcessArr[Flag{38}] = true;
    EXPECT_THROW(game.run("open 10"), playtest::PlayError);
    EXPECT_TRUE(game.holds("selected 10")) << "it is only selected, for the keyhole";
}

}  // namespace
}  // namespace tarsel
