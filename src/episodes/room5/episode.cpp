#include "episodes/room5/episode.h"

#include "episodes/room5/clips.h"
#include "episodes/room5/numbers.h"
#include "runtime/effects.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room5 {
namespace {

/// The crate, the grille and the locker each take one item and give the next.
void addTradedItems(Library& library) {
    library.add("Symbol75copy_333", Target{.hint = page::crowbar, .done = flag::lidPried, .result = "b2"},
                Rest{.at = "b2", .then = flag::lidPried},
                Pickup{.at = "b2", .item = item::screwdriver, .then = finish(hotspot::crate)});
    library.add("CrateLidView", FlagView{{flag::lidPried, item::screwdriver}});
    library.add("Symbol73copy_330",
                Target{.hint = page::screwdriver, .done = flag::grilleOff, .result = "b2"},
                Rest{.at = "b2", .then = flag::grilleOff},
                Pickup{.at = "b2", .item = item::crank, .then = finish(hotspot::grille)});
    library.add("Symbol536_329", FlagView{{flag::grilleOff, item::crank}});
    library.add("Symbol34copy2_282", Target{.hint = page::ironKey, .done = flag::lockerOpen},
                Animation{.first = flag::lockerOpen},
                Pickup{.at = "b3", .item = item::battery, .then = finish(hotspot::locker)});
    library.add("LockerDoorView", FlagView{{flag::lockerOpen, item::battery}});
}

/// The tool chest below the weights: six wheels, set to the discs that each weight carries.
void addToolChest(Library& library) {
    library.add("Symbol3copy4_201", Door{.openWhen = flag::chestOpen, .opensTo = "b1", .result = "b3"},
                DialLock{.at = "b1",
                         .frameArr = {7, 3, 2, 5, 6, 4},
                         .latch = {.solved = flag::chestOpen, .opensTo = playFrom("b2"), .result = "b3"}},
                Animation{.from = "b2", .to = "b3"},
                Pickup{.at = "b3", .item = item::crowbar, .then = finish(hotspot::toolChest)});
    library.add("ChestLidView", FlagView{{flag::chestOpen, item::crowbar}});
}

/// The cuckoo clock: the pendulum sets it going, the cuckoo opens its door, and the dials hold the key.
void addCuckooClock(Library& library) {
    library.add("Symbol12copy5_225", Skip{.at = "b1", .when = flag::cuckooDialsSet, .to = "b5"},
                Target{.at = "b1", .hint = page::pendulum, .done = flag::pendulumHung, .result = "b3"},
                Animation{.from = "b2", .to = "b3", .first = flag::pendulumHung},
                Door{.at = "b3", .opensTo = "b4"},
                DialLock{.at = "b4",
                         .frameArr = {3, 5, 2},
                         .latch = {.clue = flag::tuneRepeated,
                                   .solved = flag::cuckooDialsSet,
                                   .then = finish(hotspot::carillon),
                                   .opensTo = "b5"}},
                Pickup{.at = "b5", .item = item::ironKey, .then = finish(hotspot::cuckooClock)});
    // From the dials back to the closed door, without leaving the close-up.
    library.add("Symbol3copy16_233",
                Button{.child = "Down_btn", .event = Pointer::Press, .then = sendParent("b3")});
    library.add("Symbol332_224", FlagView{{flag::pendulumHung}});
    library.add("CuckooDoorView", FlagView{{flag::cuckooDialsSet, item::ironKey}});
}

void addWeatherBoard(Library& library) {
    library.add("Symbol27copy2_255", DialLock{.frameArr = {6, 8, 4, 2, 8, 4},
                                              .markers = "d",
                                              .latch = {.solved = flag::vanesSet, .opensTo = "b2"}});
    library.add("WeatherChartView", FlagView{{flag::vanesSet}});
}

/// The great clock's movement: three cogs on its axles, then six drums, then the rods that it pushes.
void addMovement(Library& library) {
    const auto cogsOn = [](Frame frame) {
        return PlacedParts{.at = frame, .prefix = "w", .first = flag::firstCogPlaced, .count = 3};
    };
    library.add("Symbol28copy3_321", Skip{.when = flag::cogsPlaced, .to = "b2"}, cogsOn(1),
                Door{.opensTo = "b1"}, Skip{.at = "b1", .when = flag::cogsPlaced, .to = "b2"}, cogsOn("b1"),
                Target{.at = "b1", .hint = page::cogs, .done = flag::cogsPlaced, .result = "b2"},
                DialLock{.at = "b2",
                         .frameArr = {3, 6, 4, 5, 2, 6},
                         .latch = {.clue = flag::vanesSet,
                                   .solved = flag::drumsSet,
                                   .then = finish(hotspot::weatherBoard),
                                   .opensTo = "b3"}});
    library.add("Symbol323_320", FlagView{{flag::drumsSet}});
    // The works behind the glass in the room: one cog, two, then the drums with the door open, then the rods.
    library.add("MovementView",
                FlagView{{flag::firstCogPlaced, flag::firstCogPlaced + 1, flag::cogsPlaced, flag::drumsSet}});
}

/// The organ's three keys play the line of the recorder, and its drawer holds the three cogs.
void addOrgan(Library& library) {
    const Effect finishWhenBare = when(cog::first && cog::second && cog::third, finish(hotspot::organ));
    library.add(
        "Symbol67_337", Door{.openWhen = flag::organPlayed, .opensTo = "b1", .result = "b2"},
        KeyLock{.at = "b1",
                .lastKey = 3,
                .CrctArr = {3, 1, 3, 2, 3, 3, 1, 2},
                .showsHand = false,
                .latch = {.clue = flag::lineDrawn,
                          .solved = flag::organPlayed,
                          .then = finish(hotspot::penRecorder),
                          .opensTo = "b2"}},
        PartPickup{.at = "b2", .parts = {cog::first, cog::second, cog::third}, .then = finishWhenBare});
    library.add("Symbol548_336", FlagView{{flag::organPlayed}});
    library.add("OrganCog1View", FlagView{{cog::first}});
    library.add("OrganCog2View", FlagView{{cog::second}});
    library.add("OrganCog3View", FlagView{{cog::third}});
}

/// The pendulum in the open wheel cabinet of the room view, until it is taken. The cabinet's own rows are in
/// `wheel_cabinet.cpp`.
void addCabinetPendulum(Library& library) {
    library.add("CabinetPendulumView", FlagView{{item::pendulum}});
}

/// The knife switch, the lift panel's battery and levers, and the lift that they open.
void addLift(Library& library) {
    const auto sclip = [](Scene& scene) -> Clip& {
        return scene.clip.parent()->parent()->child("mv51").child("sclip");
    };
    library.add("Symbol32_279",
                Door{.opened = flag::switchThrown,
                     .then = [sclip](Scene& scene) { sclip(scene).gotoAndStop(3); },
                     .opensTo = "b2"},
                Rest{.at = "b2", .then = finish(hotspot::knifeSwitch)});
    library.add("Symbol324_278", FlagView{{flag::switchThrown}});

    library.add(
        "Symbol43copy5_317", Target{.hint = page::battery, .done = flag::batteryIn, .result = "b2"},
        Rest{.at = "b2", .then = {flag::batteryIn, when(flag::switchThrown, stopAt("b3"))}},
        DialLock{.at = "b3",
                 .frameArr = {2, 1, 2, 1, 2},
                 .latch = {.clue = flag::drumsSet,
                           .solved = flag::leversSet,
                           .then = finish(hotspot::movement),
                           .opensTo = "b4"}},
        Rest{.at = "b4",
             .then = when(!finished(hotspot::liftPanel), {finish(hotspot::liftPanel), closeCloseUp()})});

    // The panel beside the lift: the battery, then the current, then the levers, and then the lift opens.
    const auto startEnding = [](Scene& scene) {
        if (!scene.has(finished(hotspot::liftPanel)) || scene.has(flag::liftOpening)) return;
        scene.inputOff();
        scene.set(flag::liftOpening);
        scene.clip.parent()->parent()->child("FinDoorMc").gotoAndPlay(2);
    };
    library.add("Symbol328_312", Rest{.at = 2, .then = show("Bat", flag::batteryIn)},
                Rest{.at = 3, .then = show("Bat", flag::batteryIn)},
                FlagView{{flag::batteryIn, flag::switchThrown, flag::leversSet}},
                Rest{.at = 4, .then = startEnding});
    library.add("Symbol59copy3_347", Skip{.when = flag::liftOpening, .to = "a3"}, Ending{});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    for (const auto add :
         {addTradedItems, addToolChest, addCuckooClock, addWeatherBoard, addMovement, addOrgan, addLift,
          addWheelCabinet, addCabinetPendulum, addCarillon, addPenRecorder}) {
        add(*library);
    }
    return {.room = Room{5}, .clips = library};
}

}  // namespace tarsel::room5
