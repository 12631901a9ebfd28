/*
 * Ties the study's clips, by name, to what they do, and hands the result over as an episode.
 * episode() passes one library through the add functions, which register pickups, locks, doors and
 * views in it. These functions do not call one another: they meet through shared flags, items and
 * gears, so a flag set in one place serves as a clue or a condition in another. The clock sets
 * skySeen for the safe, for example, and the painting sets towersSeen for the bell drawer.
 */
#include "episodes/room1/episode.h"

#include "episodes/room1/clips.h"
#include "episodes/room1/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room1 {
namespace {

void addBookshelf(Library& library) {
    // Both pickups carry this same effect, so the two things can be taken in either order and the
    // shelf is finished only when the condition holds for both.
    const Effect finishWhenBare = when(item::screwdriver && gear::onShelf, finish(hotspot::bookshelf));
    library.add("Symbol30_127", Pickup{.item = item::screwdriver, .then = finishWhenBare},
                PartPickup{.parts = {gear::onShelf}, .then = finishWhenBare});
}

void addDesk(Library& library) {
    // The three things lie in three different clips, so each clip's pickup tests for all of them,
    // and whichever is taken last finishes the desk.
    const Effect finishWhenBare = when(item::fuse && item::ironKey && gear::onDesk, finish(hotspot::desk));
    library.add("Symbol6_56", Pickup{.item = item::fuse, .then = finishWhenBare});
    library.add("Symbol8_58", PartPickup{.parts = {gear::onDesk}, .then = finishWhenBare});
    // The screwdriver bares the socket, and the crank winds the top open.
    library.add("Symbol15copy7_53",
                Target{.at = "b1", .hint = page::screwdriver, .done = flag::deskPlateOff, .result = "b3"},
                Animation{.from = "b2", .to = "b3", .first = flag::deskPlateOff},
                Target{.at = "b3", .hint = page::crank, .done = flag::deskOpen, .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::deskOpen},
                Pickup{.at = "b5", .item = item::ironKey, .then = finishWhenBare});
    library.add("Symbol17copy7_52", FlagView{{flag::deskPlateOff, flag::deskOpen, item::ironKey}});
    // Taking the fuse or the gear does not depend on the plate or the top, so each has a view of
    // its own instead of a place in the list above.
    library.add("DeskFuseView", FlagView{{item::fuse}});
    library.add("DeskGearView", FlagView{{gear::onDesk}});
}

void addVent(Library& library) {
    const Effect finishWhenBare = when(item::torch && gear::inVent, finish(hotspot::vent));
    library.add("Symbol17_93", Target{.hint = page::screwdriver, .done = flag::ventOpen},
                Animation{.first = flag::ventOpen},
                Pickup{.at = "b3", .item = item::torch, .then = finishWhenBare},
                PartPickup{.at = "b3", .parts = {gear::inVent}, .then = finishWhenBare});
    library.add("Symbol14_92", FlagView{{flag::ventOpen}},
                Rest{.at = 2, .then = {show("torch", !item::torch), show("gear3", !gear::inVent)}});
}

/// A knob slides the pendulum aside; the hatch behind it hides the safe's clue, shut again on each visit.
void addClock(Library& library) {
    // The skip reads the flag that the knob sets, so once the pendulum is aside the clip goes on
    // to b2. Opening the hatch sets skySeen, which the safe's dial lock names as its clue.
    library.add("Symbol7copy_26", Skip{.when = flag::pendulumAside, .to = "b2"},
                Button{.child = "SwitchMc",
                       .once = true,
                       .then = {send("SwitchMc", 2), flag::pendulumAside, pause(100ms, stopAt("b2"))}},
                Door{.at = "b2", .then = flag::skySeen, .opensTo = "b3"});
    library.add("ClockCase", FlagView{{flag::pendulumAside}});  // The clock in the room view.
}

/// The alcove holds the safe, the bird and the switch cupboard, which is with the dark room.
void addAlcove(Library& library) {
    // The bird is not in this list: the switch cupboard unlocks it in addDarkRoom, when the lever
    // goes down again after the fuse has been mended.
    library.add("Symbol31_130", Holder{inner::safe, inner::switchCupboard});
    library.add("Symbol140_143", FlagView{{flag::cupboardOpen, flag::fuseBlown, flag::leverFound}});

    // Opened, the safe has a view of its own ("b2"); the alcove shows it open ("b3"), and the crank can be
    // taken from either.
    library.add("Symbol36_139",
                Door{.child = "doorMc", .openWhen = flag::safeOpen, .opensTo = "b1", .result = "b3"},
                DialLock{.at = "b1",
                         .frameArr = {6, 10, 4},
                         .latch = {.clue = flag::skySeen,
                                   .solved = flag::safeOpen,
                                   .then = finish(hotspot::clock),
                                   .opensTo = "b2"}},
                Pickup{.at = "b2", .item = item::crank, .then = finish(inner::safe)},
                Pickup{.at = "b3", .item = item::crank, .then = finish(inner::safe)});
    library.add("Symbol18_138", FlagView{{flag::safeOpen, item::crank}});

    // Each turn of the key lifts the bird a notch; at the top it unrolls its banner. It sinks between visits.
    const auto wind = [](Scene& scene) {
        constexpr int topNotch = 10;
        Clip& key = scene.child("ButtonMc");
        key.nextFrame();
        // The frame is read after the turn, so a key on frame 9 moves to 10 and sets bannerSeen at
        // once, the clue for the letter drawer.
        if (key.frame() >= topNotch) scene.set(flag::bannerSeen);
    };
    library.add("Symbol34_135", Button{.child = "ButtonMc", .then = wind});
}

void addSideboard(Library& library) {
    // The tweezers lie in the letter drawer and both gears in the bell drawer. The drawers have
    // separate locks, so the pickups in both carry this effect.
    const Effect finishWhenBare =
        when(item::tweezers && gear::inDrawerLeft && gear::inDrawerRight, finish(hotspot::sideboard));
    library.add("Symbol2copy2_29", Holder{inner::letterDrawer, inner::bellDrawer});

    library.add("Symbol27_124", Rest{.at = 2, .then = flag::towersSeen});  // The painting.
    library.add(
        "Symbol12copy2_32", Skip{.when = flag::bellDrawerOpen, .to = "b2"},
        TapLock{.at = 2,
                .prefix = "num",
                .counts = {3, 2, 3, 4},
                .latch = {.clue = flag::towersSeen,
                          .solved = flag::bellDrawerOpen,
                          .then = finish(hotspot::painting),
                          .opensTo = "b2",
                          .afterwards = release(inner::bellDrawer)}},
        PartPickup{.at = "b2", .parts = {gear::inDrawerLeft, gear::inDrawerRight}, .then = finishWhenBare});
    library.add(
        "Symbol16copy3_30", FlagView{{flag::bellDrawerOpen}},
        Rest{.at = 2, .then = {show("gear4", !gear::inDrawerLeft), show("gear5", !gear::inDrawerRight)}});

    // Solving this lock finishes the whole alcove along with the bird, since the bird comes last
    // there: the cupboard that unlocks it needs the iron key from the desk, and the desk's top
    // needs the crank from the safe.
    library.add(
        "Symbol12copy3_46",
        DialLock{.at = 2,
                 .frameArr = {10, 6, 5, 8},
                 .latch = {.clue = flag::bannerSeen,
                           .solved = flag::letterDrawerOpen,
                           .then = {finish(inner::bird), finish(hotspot::alcove)},
                           .opensTo = "b2"}},
        Pickup{.at = "b2", .item = item::tweezers, .then = {finish(inner::letterDrawer), finishWhenBare}});
    library.add("Symbol117_47", FlagView{{flag::letterDrawerOpen}},
                Rest{.at = 2, .then = show("object7", !item::tweezers)});
}

void addJar(Library& library) {
    library.add("Symbol41_104", Target{.hint = page::tweezers, .done = flag::gearFishedOut},
                Animation{.first = flag::gearFishedOut},
                PartPickup{.at = "b3", .parts = {gear::inJar}, .then = finish(hotspot::jar)});
    library.add("Symbol120_103", FlagView{{flag::gearFishedOut, gear::inJar}});
}

void addChest(Library& library) {
    // The machine is finished by this lock and not when it runs, because machineRan is the lock's
    // clue and the machine stays of use until the chest is open.
    library.add("Symbol10copy_98",
                Door{.child = "doorMc", .openWhen = flag::chestOpen, .opensTo = "b1", .result = "b2"},
                DialLock{.at = "b1",
                         .frameArr = {4, 9, 8, 7, 6, 5},
                         .latch = {.clue = flag::machineRan,
                                   .solved = flag::chestOpen,
                                   .then = finish(hotspot::machine),
                                   .opensTo = "b2"}},
                Pickup{.at = "b2", .item = item::scissors, .then = finish(hotspot::chest)});
    library.add("Symbol15_97", FlagView{{flag::chestOpen, item::scissors}});
}

void addArmchair(Library& library) {
    library.add("Symbol44_152", Target{.hint = page::scissors, .done = flag::patchCut},
                Animation{.first = flag::patchCut},
                Pickup{.at = "b3", .item = item::stars, .then = finish(hotspot::armchair)});
    library.add("ArmchairSeat",
                FlagView{{flag::patchCut, item::stars}});  // The seat in the room view, cut open.
}

/// The keypad uncovers the keyhole. The ending stands in the door's room view, which returns on closing.
void addDoor(Library& library) {
    // Two locks follow each other on one clip: the keypad opens to b1, and the key then works the
    // door. In the last effects doorUnlocked stands before closeCloseUp(), so that the returning
    // room view finds the flag its ending waits for.
    library.add(
        "Symbol66_158",
        KeyLock{
            .firstKey = 0,
            .lastKey = 9,
            .CrctArr = {5, 8, 3, 7, 6, 4},
            .showsHand = false,
            .latch = {.clue = flag::tagRead, .solved = flag::keypadSolved, .delay = 0ms, .opensTo = "b1"}},
        Target{.hint = page::doorKey, .done = flag::doorUnlocked},
        Animation{.last = {flag::doorUnlocked, finish(hotspot::door), closeCloseUp()}});
    library.add("DoorKeypad", FlagView{{flag::keypadSolved}});  // The keypad in the room view.
    library.add("Symbol150_156",
                Ending{.startsWhen = flag::doorUnlocked, .first = {flag::endingStarted, reach(hall)}});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    // A clip of this room gets its behaviour only if its add function is in this list, which
    // includes three from other files. The loop deduces one type from all the entries, so each
    // must be a plain void function taking a Library&.
    for (const auto add : {addBookshelf, addDesk, addVent, addClock, addAlcove, addSideboard, addDarkRoom,
                           addJar, addMachine, addChest, addArmchair, addMazeCabinet, addDoor}) {
        add(*library);
    }
    // The room's only hooks are those of the darkness, which has to be set right on entering and
    // on going back.
    return {.room = Room{1}, .clips = library, .hooks = darkRoomHooks()};
}

}  // namespace tarsel::room1
