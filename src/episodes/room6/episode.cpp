#include "episodes/room6/episode.h"

#include <string>

#include "episodes/room6/clips.h"
#include "episodes/room6/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room6 {
namespace {

Effect finishChestWhenBare() {
    return when(item::padlockKey && item::mallet && item::wireCutters && item::wiredTin,
                finish(hotspot::partsChest));
}

Effect finishBenchWhenBare() {
    return when(item::hourHand && item::scroll, finish(hotspot::viceBench));
}

/// An inner dial lock: its small view, its dial on frame 2, and its open drawer on "b2", which also serves
/// as its small view from then on. The holder's hint button is hidden while the dial is zoomed or open, and
/// shows again on the small view while the target beside it still waits.
template <Kind... Pickups>
void addDrawerLock(Library& library, std::string_view className, Inner drawer, Condition neighbourWaits,
                   std::vector<int> frameArr, Latch latch, Pickups... pickups) {
    latch.opensTo = "b2";
    latch.afterwards = release(drawer);
    const Flag solved = latch.solved.value();
    const Effect hideHint = showHintButton(never());
    library.add(className, Skip{.when = solved, .to = "b2"},
                Rest{.then = showHintButton(std::move(neighbourWaits))}, Rest{.at = 2, .then = hideHint},
                DialLock{.at = 2, .frameArr = std::move(frameArr), .latch = std::move(latch)},
                Rest{.at = "b2", .then = hideHint}, std::move(pickups)...);
}

/// The parts chest: the star recess gives the padlock key, and the two dial drawers the mallet and cutters,
/// and the wired tin once the lamp is lit.
void addPartsChest(Library& library) {
    library.add("Symbol582_338", Holder{inner::ringDrawer, inner::lampDrawer});
    library.add("Symbol63copy_346", Target{.hint = page::brassStar, .done = flag::starFitted, .result = "b2"},
                Rest{.at = "b1", .then = showHintButton({})},
                Rest{.at = "b2", .then = {flag::starFitted, showHintButton(never())}},
                Pickup{.at = "b2", .item = item::padlockKey, .then = finishChestWhenBare()});
    addDrawerLock(library, "Symbol60copy3_349", inner::ringDrawer, !flag::starFitted, {5, 7, 8},
                  {.clue = flag::shutterDialSolved,
                   .solved = flag::ringDrawerOpen,
                   .then = finish(hotspot::shutterCase)},
                  Pickup{.at = "b2", .item = item::mallet, .then = finishChestWhenBare()},
                  Pickup{.at = "b2", .item = item::wireCutters, .then = finishChestWhenBare()});
    addDrawerLock(library, "Symbol62copy3_343", inner::lampDrawer, !flag::starFitted, {9, 6, 7, 8},
                  {.clue = flag::lightOn, .solved = flag::lampDrawerOpen},
                  Pickup{.at = "b2", .item = item::wiredTin, .then = finishChestWhenBare()});
    library.add("Symbol371_341", FlagView{{flag::starFitted}});
    library.add("Symbol190_339", FlagView{{flag::ringDrawerOpen}});
    library.add("Symbol370_340", FlagView{{flag::lampDrawerOpen}});
    library.add("ChestKeyView", FlagView{{item::padlockKey}});
    library.add("ChestMalletView", FlagView{{item::mallet}});
    library.add("ChestCuttersView", FlagView{{item::wireCutters}});
    library.add("ChestTinView", FlagView{{item::wiredTin}});
}

/// The vice bench: the drawer's dial gives the hour hand, and the vice, once it has its bar, the scroll.
void addViceBench(Library& library) {
    library.add("Symbol587_356", Holder{inner::viceDrawer, inner::viceDrawer});
    addDrawerLock(
        library, "Symbol64copy2_360", inner::viceDrawer, !flag::viceClosed, {9, 8, 7},
        {.clue = flag::drawingDone, .solved = flag::viceDrawerOpen, .then = finish(hotspot::automaton)},
        Pickup{.at = "b2", .item = item::hourHand, .then = finishBenchWhenBare()});
    // The use is on record from the animation's first frame, so that no back press can lose the bar.
    library.add("Symbol588_358", Target{.hint = page::viceBar, .done = flag::viceClosed, .result = "b3"},
                Rest{.at = "b1", .then = showHintButton({})},
                Animation{.from = "b2", .to = "b3", .first = {flag::viceClosed, showHintButton(never())}},
                Pickup{.at = "b3", .item = item::scroll, .then = finishBenchWhenBare()});
}

void addCupboardAndAutomaton(Library& library) {
    library.add("Symbol9copy7_254", Target{.hint = page::padlockKey, .done = flag::cupboardOpen},
                Animation{.first = flag::cupboardOpen},
                Pickup{.at = "b3", .item = item::inkBottle, .then = finish(hotspot::inkCupboard)});
    library.add("Symbol427_253", FlagView{{flag::cupboardOpen}});

    // Ink, then the key: the automaton draws the clue of the vice drawer.
    library.add("Symbol13copy8_260", Target{.hint = page::inkBottle, .done = flag::inkFilled},
                Animation{.first = flag::inkFilled},
                Target{.at = "b3", .hint = page::windingKey, .done = flag::drawingDone, .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::drawingDone});
    library.add("Symbol428_259", FlagView{{flag::inkFilled, flag::drawingDone}});
}

/// The cuckoo clock takes its two hands, and its door then opens on the pinned cylinder; the music box
/// plays it and raises the clue of the tool safe.
void addCuckooAndMusicBox(Library& library) {
    library.add(
        "Symbol22copy5_264", Target{.hint = page::hourHand, .done = flag::hourHandOn, .result = "b2"},
        Rest{.at = "b2", .then = flag::hourHandOn},
        Target{.at = "b2", .hint = page::minuteHandOrCylinder, .done = flag::minuteHandOn, .result = "b3"},
        Rest{.at = "b3", .then = flag::minuteHandOn},
        Door{.at = "b3", .opened = flag::cuckooDoorOpen, .opensTo = playFrom("b4"), .result = "b5"},
        Animation{.from = "b4", .to = "b5"}, Skip{.at = "b5", .when = item::pinnedCylinder, .to = "b6"},
        Pickup{.at = "b5",
               .item = item::pinnedCylinder,
               .then = finish(hotspot::cuckooClock),
               .afterwards = stopAt("b6")},
        Rest{.at = "b6"});
    library.add("Symbol430_324", Pickup{.item = item::minuteHand});

    library.add("Symbol24copy3_269", Target{.hint = page::minuteHandOrCylinder, .done = flag::tunePlayed},
                Animation{.first = flag::tunePlayed});

    library.add("Symbol28copy6_274", Door{.openWhen = flag::safeOpen, .opensTo = "b1", .result = "b2"},
                DialLock{.at = "b1",
                         .frameArr = {5, 3, 7, 6, 7, 1},
                         .latch = {.clue = flag::tunePlayed,
                                   .solved = flag::safeOpen,
                                   .then = finish(hotspot::musicBox),
                                   .opensTo = "b2"}},
                Pickup{.at = "b2", .item = item::screwdriver, .then = finish(hotspot::toolSafe)});
    library.add("Symbol436_273", FlagView{{flag::safeOpen}});
    library.add("SafeScrewdriverView", FlagView{{item::screwdriver}});
}

/// The shutter handle bares the case's dial, whose clue is in the pocket watch's lid.
void addShutterCase(Library& library) {
    library.add("Symbol30copy3_279",
                Target{.hint = page::shutterHandle, .done = flag::handleFitted, .result = "b2"},
                Rest{.at = "b2", .then = flag::handleFitted},
                DialLock{.at = "b2",
                         .frameArr = {2, 1, 2},
                         .latch = {.clue = flag::watchOpen,
                                   .solved = flag::shutterDialSolved,
                                   .then = drop(item::pocketWatch),
                                   .opensTo = playFrom("b3"),
                                   .result = "b4"}},
                Animation{.from = "b3", .to = "b4", .first = flag::shutterDialSolved});
}

void addCastingTrayAndCrate(Library& library) {
    library.add("Symbol42copy8_299", Target{.hint = page::mallet, .done = flag::mouldCracked, .result = "b2"},
                Rest{.at = "b2", .then = flag::mouldCracked},
                Pickup{.at = "b2", .item = item::cog, .then = finish(hotspot::castingTray)});
    library.add("Symbol44copy5_302", Target{.hint = page::screwdriver, .done = flag::crateOpen},
                Animation{.first = flag::crateOpen},
                PartPickup{.at = "b3",
                           .parts = {part::firstSpanner, part::secondSpanner},
                           .then = when(part::firstSpanner && part::secondSpanner, finish(hotspot::crate))});
}

/// The switchboard: cut its wires, bolt its terminals on, bridge them with the spanners, and turn its
/// four switches. The last one lets the lamp switch be turned.
void addSwitchboardAndLamp(Library& library) {
    const auto armSwitches = [](Scene& scene) {
        for (int k = 1; k <= switchCount; ++k) {
            Clip& lever = scene.child("d", k);
            const Flag on = flag::firstSwitchOn + (k - 1);
            lever.gotoAndStop(scene.has(on) ? 2 : 1);
            if (scene.has(on)) continue;
            lever.arm([&scene, &lever, on] {
                lever.disarm();
                scene.set(on);
                lever.gotoAndStop(2);
                if (scene.has(allOf(flag::firstSwitchOn, switchCount))) {
                    scene.run({finish(hotspot::switchboard), unlock(hotspot::lampSwitch)});
                }
            });
        }
    };
    library.add("Symbol46copy2_306", Target{.hint = page::wireCutters, .done = flag::switchboardCut},
                Animation{.first = flag::switchboardCut},
                Target{.at = "b3", .hint = page::bolts, .done = flag::boltsIn, .result = "b4"},
                PlacedParts{.at = "b3", .prefix = "l", .first = flag::firstBoltIn, .count = boltCount},
                Target{.at = "b4", .hint = page::spanners, .done = flag::spannersIn, .result = "b5"},
                PlacedParts{.at = "b4", .prefix = "s", .first = flag::firstSpannerIn, .count = boltCount},
                Rest{.at = "b5", .then = armSwitches});

    const auto lightRoom = [](Scene& scene) { scene.game.room().child("LightOnClip").gotoAndStop(2); };
    library.add("Symbol48copy4_316",
                Door{.opened = flag::lightOn, .then = {lightRoom, finish(hotspot::lampSwitch)}});
    library.add("Symbol1copy14_364", FlagView{{flag::lightOn}}, Rest{.at = 2, .then = clickThrough()});
    library.add("Symbol408_251", Passing{.then = clickThrough()});
}

/// What the player has changed shows in the room view too.
void addRoomViews(Library& library) {
    library.add("LampSwitchView", FlagView{{flag::lightOn}});
    // Its frames: the wires cut, then each bolt, then each spanner.
    FlagView board{{flag::switchboardCut}};
    for (const Flag first : {flag::firstBoltIn, flag::firstSpannerIn}) {
        for (int k = 0; k < boltCount; ++k) board.steps.emplace_back(first + k);
    }
    library.add("SwitchboardView", std::move(board));
    for (int k = 1; k <= switchCount; ++k) {
        library.add("SwitchView" + std::to_string(k), FlagView{{flag::firstSwitchOn + (k - 1)}});
    }
    library.add("RegulatorView",
                FlagView{{flag::backUnscrewed, item::backPlate, flag::cogFitted, flag::plateFitted,
                          flag::screwsIn, flag::movementRuns, flag::studsOff, flag::hatchOpen}});
    library.add("RegulatorWatchView", FlagView{{item::pocketWatch}});
    library.add("RegulatorHandleView", FlagView{{item::shutterHandle}});
    library.add("HatchBolt1View", FlagView{{part::firstBolt}});
    library.add("HatchBolt2View", FlagView{{part::secondBolt}});
    library.add("CuckooView",
                FlagView{{flag::hourHandOn, flag::minuteHandOn, flag::cuckooDoorOpen, item::pinnedCylinder}});
    library.add("ShutterView", FlagView{{flag::handleFitted, flag::shutterDialSolved}});
    library.add("MusicBoxView", FlagView{{flag::tunePlayed}});
    library.add("ViceView", FlagView{{flag::viceClosed, item::scroll}});
    library.add("ViceDrawerView", FlagView{{flag::viceDrawerOpen, item::hourHand}});
    library.add("CrateView", FlagView{{flag::crateOpen}});
    library.add("CrateSpanner1View", FlagView{{part::firstSpanner}});
    library.add("CrateSpanner2View", FlagView{{part::secondSpanner}});
    library.add("TrayView", FlagView{{flag::mouldCracked}});
    library.add("TrayCogView", FlagView{{item::cog}});
    library.add("InkView", FlagView{{item::inkBottle}});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    for (const auto add : {addTileCabinet, addPartsChest, addCupboardAndAutomaton, addViceBench,
                           addCuckooAndMusicBox, addShutterCase, addRegulator, addCastingTrayAndCrate,
                           addSwitchboardAndLamp, addCellarHatch, addRoomViews}) {
        add(*library);
    }
    return {.room = Room{6}, .clips = library};
}

}  // namespace tarsel::room6
