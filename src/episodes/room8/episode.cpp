#include "episodes/room8/episode.h"

#include "episodes/room8/clips.h"
#include "episodes/room8/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room8 {
namespace {

/// Three latches hold the lid; open, it shows the star card and two needles.
void addInstrumentCase(Library& library) {
    const Effect retireWhenSpent =
        when(needle::inCaseLeft && needle::inCaseRight && flag::lampsLit, finish(hotspot::instrumentCase));
    library.add(
        "Symbol15copy6_213",
        DialLock{.frameArr = {2, 2, 2}, .latch = {.solved = flag::latchesOpen, .opensTo = "b2"}},
        Rest{.at = "b2", .then = flag::starCardSeen},
        PartPickup{.at = "b2", .parts = {needle::inCaseLeft, needle::inCaseRight}, .then = retireWhenSpent});
    library.add("Symbol502_212", FlagView{{flag::latchesOpen}});
    library.add("CaseNeedleLeftView", FlagView{{needle::inCaseLeft}});
    library.add("CaseNeedleRightView", FlagView{{needle::inCaseRight}});
}

void addCoatAndSteps(Library& library) {
    library.add("Symbol17copy6_289", Pickup{.item = item::eyepiece, .then = finish(hotspot::coat)});
    library.add("Symbol23copy8_312", Pickup{.item = item::screwdriver, .then = finish(hotspot::steps)});
    library.add("Symbol18copy7_292",
                PartPickup{.parts = {planet::byCushion}, .then = finish(hotspot::armchair)});
    // What the room view shows of them.
    library.add("EyepieceInPocket", FlagView{{item::eyepiece}});
    library.add("ScrewdriverOnSteps", FlagView{{item::screwdriver}});
    library.add("PlanetByCushion", FlagView{{planet::byCushion}});
}

/// The eyepiece shows four constellations, the code of the strongbox; a planet drops from the tube.
void addTelescope(Library& library) {
    library.add(
        "Symbol30copy2_243", Target{.hint = page::eyepiece, .done = flag::skySeen},
        Animation{.first = flag::skySeen},
        PartPickup{.at = "b3",
                   .parts = {planet::fromTelescope},
                   .then = when(planet::fromTelescope && flag::strongboxOpen, finish(hotspot::telescope))});
    library.add("EyepieceInTelescope", FlagView{{flag::skySeen}});
    library.add("PlanetInTray", FlagView{{flag::skySeen, planet::fromTelescope}});
}

void addStrongbox(Library& library) {
    library.add("Symbol14copy8_314", Holder{inner::pictureWheels, inner::pictureWheels, false});
    library.add(
        "Symbol482_316", Skip{.at = 1, .when = flag::strongboxOpen, .to = "b2"},
        Skip{.at = 2, .when = flag::strongboxOpen, .to = "b2"},
        DialLock{.at = 2, .frameArr = {3, 6, 9, 5}, .latch = {.clue = flag::skySeen, .opensTo = "b2"}},
        Rest{.at = "b2",
             .then = when(!flag::strongboxOpen,
                          {flag::strongboxOpen, when(planet::fromTelescope, finish(hotspot::telescope)),
                           release(inner::pictureWheels)})},
        Pickup{.at = "b2", .item = item::crank, .then = finish(hotspot::strongbox)});
    library.add("StrongboxInRoom", FlagView{{flag::strongboxOpen, item::crank}});
}

/// The crescent key opens the globe on a planet and a needle.
void addGlobe(Library& library) {
    const Effect finishWhenBare = when(planet::inGlobe && needle::inGlobe, finish(hotspot::globe));
    library.add("Symbol29copy3_261", Target{.hint = page::crescentKey, .done = flag::globeOpen},
                Animation{.first = flag::globeOpen},
                PartPickup{.at = "b3", .parts = {planet::inGlobe, needle::inGlobe}, .then = finishWhenBare});
    library.add("Symbol514_260", FlagView{{flag::globeOpen}});
    library.add("GlobePlanetView", FlagView{{planet::inGlobe}});
    library.add("GlobeNeedleView", FlagView{{needle::inGlobe}});
}

/// The star bulb lights the beacon's ring of seven lamps, which are lit in the order of the star card.
void addBeacon(Library& library) {
    library.add("Symbol26copy10_306", Target{.hint = page::bulb, .done = flag::bulbIn, .result = "b2"},
                Rest{.at = "b2", .then = flag::bulbIn},
                KeyLock{.at = "b2",
                        .lastKey = 7,
                        .CrctArr = {6, 2, 4, 7, 5, 1, 3},
                        .wrongPress = KeyLock::WrongPress::Reset,
                        .keysStayDown = true,
                        .latch = {.clue = flag::starCardSeen,
                                  .solved = flag::lampsLit,
                                  .then = when(needle::inCaseLeft && needle::inCaseRight,
                                               finish(hotspot::instrumentCase)),
                                  .opensTo = "b3"}});
    library.add("BeaconAlight", FlagView{{flag::bulbIn, flag::lampsLit}});
}

/// Three buttons pressed as the orrery's cards say; then the crank winds the cabinet's grille up.
void addWinch(Library& library) {
    library.add("Symbol28copy7_234",
                TapLock{.counts = {4, 3, 5},
                        .latch = {.clue = allOf(flag::firstShutterOpen, 9),
                                  .solved = flag::buttonsPressed,
                                  .then = finish(hotspot::orrery),
                                  .opensTo = "b1"}},
                Target{.hint = page::crank, .done = flag::grilleUp},
                Animation{.first = {flag::grilleUp, finish(hotspot::winch), unlock(inner::compasses)}});
    library.add("Symbol528_225", FlagView{{flag::grilleUp}});
    library.add("WinchInRoom", FlagView{{flag::buttonsPressed, flag::grilleUp}});
    library.add("GrilleInRoom", FlagView{{flag::grilleUp}});
}

/// The cabinet: nine star discs on the left, four compasses behind the grille on the right.
void addCabinet(Library& library) {
    const Effect finishWhenBare =
        when(medallion::behindDiscs && medallion::behindCompasses, finish(hotspot::cabinet));
    library.add("Symbol3copy10_220", Holder{inner::starDiscs, inner::compasses, false},
                Rest{.at = 2, .then = hide("HintClip")});

    library.add(
        "Symbol31copy2_222", Skip{.at = 1, .when = flag::discsJoined, .to = "b2"},
        Skip{.at = 2, .when = flag::discsJoined, .to = "b2"},
        DialLock{.at = 2, .frameArr = {4, 5, 6, 7, 1, 6, 4, 5, 6}, .latch = {.opensTo = "b2"}},
        Rest{.at = "b2", .then = when(!flag::discsJoined, {flag::discsJoined, release(inner::starDiscs)})},
        PartPickup{.at = "b2", .parts = {medallion::behindDiscs}, .then = finishWhenBare});

    const Effect retireDesk = when(needle::onDesk && item::watchCase, finish(hotspot::chartDesk));
    library.add(
        "Symbol32copy6_224", Rest{.at = 1, .then = showHintButton(never())},
        Skip{.at = 1, .when = flag::compassesSet, .to = "b3"},
        Skip{.at = "b1", .when = flag::needlesFitted, .to = "b2"},
        PlacedParts{.at = "b1",
                    .prefix = "l",
                    .first = flag::firstNeedleFitted,
                    .count = needleCount,
                    .byFrame = true},
        Target{.at = "b1", .hint = page::needles}, Rest{.at = "b1", .then = showHintButton({})},
        Rest{.at = "b2", .then = showHintButton(never())},
        Skip{.at = "b2", .when = flag::compassesSet, .to = "b3"},
        DialLock{
            .at = "b2", .frameArr = {4, 2, 6, 8}, .latch = {.clue = flag::papersSwapped, .opensTo = "b3"}},
        Rest{.at = "b3",
             .then = when(!flag::compassesSet, {flag::compassesSet, retireDesk, release(inner::compasses)})},
        PartPickup{.at = "b3", .parts = {medallion::behindCompasses}, .then = finishWhenBare});

    // The compasses as the room and the closed cabinet show them: `Symbol37copy6_229` is the third.
    library.add("Symbol34copy6_226", FlagView{{flag::firstNeedleFitted}});
    library.add("Symbol35copy5_227", FlagView{{flag::firstNeedleFitted + 1}});
    library.add("Symbol37copy6_229", FlagView{{flag::firstNeedleFitted + 2}});
    library.add("Symbol36copy4_228", FlagView{{flag::firstNeedleFitted + 3}});
    // What the room shows behind the glass and the grille, up to each medallion taken from its hollow.
    library.add("DiscsInRoom", FlagView{{flag::discsJoined, medallion::behindDiscs}});
    library.add("CompassesInRoom", FlagView{{flag::compassesSet, medallion::behindCompasses}});
}

/// Behind the brass cover, three wheels of moons; set, the roof door opens on the beam and he comes home.
void addRoofDoor(Library& library) {
    // Input stays off from the solving tap to the end page, so nothing can close the door on the ending.
    const auto swingOpen = [](Scene& scene) {
        scene.inputOff();
        scene.after(lockDelay, [&scene] { scene.clip.gotoAndStop("b2"); });
    };
    library.add("Symbol55copy5_204", Door{.openWhen = flag::clocksSet, .opensTo = "b1", .result = "b2"},
                DialLock{.at = "b1",
                         .frameArr = {9, 7, 10},
                         .latch = {.clue = flag::lampsLit,
                                   .solved = flag::clocksSet,
                                   .then = {finish(hotspot::roofDoor), finish(hotspot::beacon), swingOpen},
                                   .delay = 0ms,
                                   .result = "b2"}},
                Rest{.at = "b2", .then = send("thankMc", playFrom(2))});
    library.add("Symbol145_209", Ending{});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    for (const auto add :
         {addInstrumentCase, addCoatAndSteps, addTelescope, addStrongbox, addGlobe, addBeacon, addWinch,
          addCabinet, addRoofDoor, addChartDesk, addOrrery, addWallCase}) {
        add(*library);
    }
    return {.room = Room{8}, .clips = library};
}

}  // namespace tarsel::room8
