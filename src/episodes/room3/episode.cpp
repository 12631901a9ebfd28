/*
 * Builds the table of clips for the games room and hands it to the runtime as room 3. Close-ups
 * are described as frames with targets, animations, doors and pickups, and they affect one another
 * through shared flags and items: the knob from the sideboard opens the theatre, whose saw frame
 * goes into the kit that cuts the birdcage's chain. Nested clips steer their parent by sending it
 * to a named frame. The puzzle cabinet, the chess table and the exit door are added by functions
 * declared in clips.h, and episode() gathers them all into one library.
 */
#include "episodes/room3/episode.h"

#include "episodes/room3/clips.h"
#include "episodes/room3/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room3 {
namespace {

/// The blade cuts the stitches and the cord, and the saw the chain. The last of the three cuts leaves the
/// whole saw kit spent, whichever it is.
Effect lastCut() {
    // allOf reads a run of flag numbers starting at cushionCut, so the flags for the cushion, the
    // net and the chain have to stay consecutive for this count to cover them.
    constexpr int cuts = 3;
    return when(allOf(flag::cushionCut, cuts), {drop(item::screwdriver), drop(item::blade),
                                                drop(item::sawFrame), drop(item::clamp), drop(item::saw)});
}

void addCuts(Library& library) {
    // In all three cuts the flag stands before lastCut() in the list. The other way round, the
    // third cut would find only two flags set and the kit would never be dropped.
    library.add("Symbol15copy2_233", Target{.hint = page::blade, .done = flag::cushionCut},
                Animation{.first = {flag::cushionCut, lastCut()}},
                Pickup{.at = "b3", .item = item::diceBox, .then = finish(hotspot::armchair)});
    library.add("Symbol26copy8_208", Target{.hint = page::blade, .done = flag::netCut},
                Animation{.first = {flag::netCut, lastCut()}},
                PartPickup{.at = "b3", .parts = {green::inPocket}, .then = finish(hotspot::billiardTable)});
    library.add("Symbol216_207", FlagView{{flag::netCut}});
    library.add("Symbol14copy2_200", Target{.hint = page::saw, .done = flag::chainCut},
                Animation{.first = {flag::chainCut, lastCut()}},
                Pickup{.at = "b3", .item = item::die, .then = finish(hotspot::birdcage)});
}

void addGrate(Library& library) {
    // The magnet is handled twice: the condition at b3 keeps it away when the grate is reopened
    // after the key is taken, and the pickup hides it at the moment of taking.
    library.add(
        "Symbol21copy_237", Target{.hint = page::magnet, .done = flag::keyFished},
        Animation{.first = flag::keyFished}, Rest{.at = "b3", .then = show("magnet", !item::ironKey)},
        Pickup{.at = "b3", .item = item::ironKey, .then = {finish(hotspot::floorGrate), hide("magnet")}});
}

/// The club key unlocks the chest; under its lid an arrow leads down to the monkey, which the crank winds.
void addToyChest(Library& library) {
    // Opening the lid plays b3 up to frame 9, where the arrow takes over. With chestLidOpen
    // already set, the door's .result leads to b4e instead, so a later visit needs no arrow.
    library.add("Symbol22copy_243",
                Target{.at = "b1", .hint = page::clubKey, .done = flag::chestUnlocked, .result = "b2"},
                Rest{.at = "b2", .then = flag::chestUnlocked},
                Door{.at = "b2", .opened = flag::chestLidOpen, .opensTo = playFrom("b3"), .result = "b4e"},
                Animation{.from = "b3", .to = 9},
                Target{.at = "b4e", .hint = page::crank, .done = flag::monkeyWound, .result = "b6"},
                Animation{.from = "b5", .to = "b6", .first = flag::monkeyWound},
                Pickup{.at = "b6", .item = item::clamp, .then = finish(hotspot::toyChest)});
    // The arrow's clip sits inside the chest's, so it moves the chest on by sending its parent to
    // b4e, the frame where the crank is wanted.
    library.add("Symbol222copy_249", Button{.child = "RBtn", .once = true, .then = sendParent("b4e")});
}

/// The knob opens the theatre's door, then its shutters; the cord lights the stage and lifts the curtain.
void addTheatre(Library& library) {
    // Nothing in this clip leads from b3 to b4; the button in the nested clip below sends it
    // there. At b4 the skip for stageLit has to come first, because theatreDoorOpen is set by then
    // too and would play the curtain again from b5.
    library.add("Symbol24copy5_255",
                Target{.at = "b1", .hint = page::knob, .done = flag::knobFitted, .result = "b2"},
                Rest{.at = "b2", .then = flag::knobFitted},
                Door{.at = "b2", .opened = flag::theatreDoorOpen, .opensTo = "b3"}, Rest{.at = "b3"},
                Skip{.at = "b4", .when = flag::stageLit, .to = "b6"},
                Skip{.at = "b4", .when = flag::theatreDoorOpen, .to = playFrom("b5")},
                Animation{.from = "b5", .to = "b6", .first = {flag::stageLit, send("bGClip", 2)}},
                Pickup{.at = "b6", .item = item::sawFrame, .then = finish(hotspot::toyTheatre)});
    library.add("Symbol176_256", Door{.opened = flag::shuttersOpen, .opensTo = "b2"},
                Button{.at = "b2", .child = "door1", .then = sendParent("b4")});

    // Assigns the visibility both ways, so the clip is hidden until the knob is fitted and shown
    // after that.
    library.add("Symbol221_254",
                Rest{.then = [](Scene& scene) { scene.clip.visible = scene.has(flag::knobFitted); }});
    library.add("Symbol182_253",
                FlagView{{flag::shuttersOpen, flag::knobFitted, flag::theatreDoorOpen, flag::stageLit}});
    library.add("Symbol220_260", FlagView{{flag::theatreDoorOpen}});
}

void addFreePickups(Library& library) {
    // The knob and the club key lie in different clips, yet they share this effect, so the
    // sideboard is finished by whichever is taken second. Only the key waits behind sideboardOpen.
    const Effect sideboardBare = when(item::knob && item::clubKey, finish(hotspot::sideboard));
    library.add("Symbol3copy3_210", Pickup{.at = 2, .item = item::knob, .then = sideboardBare});
    library.add("Symbol20copy2_212", Door{.opened = flag::sideboardOpen, .opensTo = "b2"},
                Pickup{.at = "b2", .item = item::clubKey, .then = sideboardBare});
    library.add("Symbol170_211", FlagView{{flag::sideboardOpen}});

    library.add("Symbol4copy3_215", Pickup{.at = 2, .item = item::blade, .then = finish(hotspot::cueRack)});

    // As at the sideboard, either thing may be taken first.
    const Effect cardTableBare = when(item::screwdriver && item::cardCase, finish(hotspot::cardTable));
    library.add("Symbol17copy2_282", Pickup{.item = item::screwdriver, .then = cardTableBare},
                Pickup{.item = item::cardCase, .then = cardTableBare});
}

/// The painting swings aside from a safe of five wheels, whose clue is in the card case.
void addSafe(Library& library) {
    // The painting is the door here: it opens onto the wheels at b1, or onto b2 once safeOpen is
    // set. Solving the lock also drops the card case, whose clue has then served its purpose.
    // frameArr has one entry for each of the five wheels.
    library.add("Symbol19copy_276", Door{.openWhen = flag::safeOpen, .opensTo = "b1", .result = "b2"},
                DialLock{.at = "b1",
                         .frameArr = {7, 10, 10, 9, 6},
                         .latch = {.clue = flag::cardCaseOpen,
                                   .solved = flag::safeOpen,
                                   .then = drop(item::cardCase),
                                   .opensTo = "b2"}},
                Pickup{.at = "b2", .item = item::crank, .then = finish(hotspot::painting)});
    library.add("Symbol174_275", FlagView{{flag::safeOpen}});
}

void addLocker(Library& library) {
    // Three things have to be gone before the locker is finished: the striped ball and both green
    // ones. Both pickups carry the effect, so the order of taking does not matter.
    const Effect lockerBare =
        when(item::stripedBall && green::inLockerLeft && green::inLockerRight, finish(hotspot::ballLocker));
    library.add(
        "Symbol16copy_287", Target{.hint = page::ironKey, .done = flag::lockerOpen},
        Animation{.first = flag::lockerOpen},
        Pickup{.at = "b3", .item = item::stripedBall, .then = lockerBare},
        PartPickup{.at = "b3", .parts = {green::inLockerLeft, green::inLockerRight}, .then = lockerBare});
    library.add("Symbol210_286", FlagView{{flag::lockerOpen}});
    library.add("Symbol1copy6_268", Rest{.then = clickThrough()});
}

/// What the room view shows of the things taken or opened in its close-ups.
void addRoomViews(Library& library) {
    // A view with several conditions lists them in the order they come true, here the cut chain
    // and then the die taken from the cage.
    library.add("CageView", FlagView{{flag::chainCut, item::die}});
    library.add("KnobView", FlagView{{item::knob}});
    library.add("BladeView", FlagView{{item::blade}});
    library.add("ScrewdriverView", FlagView{{item::screwdriver}});
    library.add("CardCaseView", FlagView{{item::cardCase}});
    library.add("CushionView", FlagView{{flag::cushionCut}});
    library.add("GrateView", FlagView{{flag::keyFished}});
    library.add("ChestView", FlagView{{flag::chestUnlocked, flag::chestLidOpen}});
    library.add("SawFrameView", FlagView{{item::sawFrame}});
    library.add("CrankView", FlagView{{item::crank}});
    library.add("CrownView", FlagView{{flag::crownFitted}});
    library.add("CoinSlot1View", FlagView{{flag::firstSlotFilled}});
    // The second slot has no name of its own; it is the flag after firstSlotFilled, matching the
    // count of 2 that the chess table's PlacedParts uses.
    library.add("CoinSlot2View", FlagView{{flag::firstSlotFilled + 1}});
    library.add("ChessTableView", FlagView{{flag::boardCleared, item::crown}});
    library.add("LockerLeftBallView", FlagView{{green::inLockerLeft}});
    library.add("StripedBallView", FlagView{{item::stripedBall}});
    library.add("LockerRightBallView", FlagView{{green::inLockerRight}});
    // The coins count by number and not by which one: either coin alone meets the second
    // condition, and the third needs both.
    library.add("CabinetView",
                FlagView{{flag::discsSwapped, coin::first || coin::second, coin::first && coin::second}});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    // The add functions share one signature, which lets the list deduce its type. Unlike the hall,
    // this room is returned without hooks, so its looks on entry rest on the clips' own entries.
    for (const auto add : {addCuts, addGrate, addToyChest, addTheatre, addFreePickups, addSafe, addLocker,
                           addPuzzleCabinet, addChessTable, addExitDoor, addRoomViews}) {
        add(*library);
    }
    return {.room = Room{3}, .clips = library};
}

}  // namespace tarsel::room3
