#include "episodes/room4/episode.h"

#include "episodes/room4/clips.h"
#include "episodes/room4/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room4 {
namespace {

/// The molecule chart, whose four molecules set the dial hatch.
void addChart(Library& library) {
    library.add("Symbol2copy6_218", Rest{.at = 2, .then = flag::chartSeen});
    library.add("ChartView", FlagView{{flag::chartSeen}});
}

/// The test-tube case, whose nine tubes set the wide drawer.
void addTubeCase(Library& library) {
    library.add("Symbol9copy4_314", Rest{.at = 2, .then = flag::tubesSeen});
    library.add("TubeCaseView", FlagView{{flag::tubesSeen}});
}

/// The supply chest: the file on the top tray, the ore on the one beneath.
void addSupplyChest(Library& library) {
    const Effect finishWhenBare = when(item::file && item::ore, finish(hotspot::supplyChest));
    library.add("Symbol23copy2_221", Pickup{.at = 1, .item = item::file, .then = finishWhenBare},
                Pickup{.at = 2, .item = item::ore, .then = finishWhenBare});
    library.add("Symbol336_223", Button{.child = "RBtn", .once = true, .then = sendParent(2)});
    library.add("Symbol222copy_226", Button{.child = "RBtn", .once = true, .then = sendParent(1)});
    // The room view: shut until something is taken, then open over the top tray and the file, if it is left.
    library.add("SupplyChestView", FlagView{{item::file || item::ore}},
                Rest{.at = 2, .then = show("file", !item::file)});
}

/// The sink bench: the beaker, the crusted sink that hides the lens, and two drawers with dials. The small
/// drawer's hint rule runs last, so it decides the hint button when the close-up opens.
void addSinkBench(Library& library) {
    const Effect finishWhenBare = when(item::beaker && item::lens && item::keyTemplate && item::slideViewer,
                                       finish(hotspot::sinkBench));
    library.add("Symbol1copy7_199", Holder{inner::wideDrawer, inner::smallDrawer},
                Rest{.at = 2, .then = showHintButton(!flag::sinkEtched)});
    library.add("Symbol234_214", Pickup{.item = item::beaker, .then = finishWhenBare});
    library.add("Symbol14copy3_204", Target{.hint = page::acidOnSink, .done = flag::sinkEtched},
                Animation{.first = pourAcid(), .last = etch(flag::sinkEtched, flag::trayEtched)},
                Pickup{.at = "b3", .item = item::lens, .then = finishWhenBare});

    // The wide drawer hides the hint button while the sink is etched too, so that it never offers a page
    // that another close-up set.
    const Effect wideDrawerHint = showHintButton(!flag::wideDrawerOpen && !flag::sinkEtched);
    library.add("Symbol12copy4_208", Rest{.at = 1, .then = wideDrawerHint},
                Skip{.at = 1, .when = flag::wideDrawerOpen, .to = "b2"},
                Rest{.at = 2, .then = showHintButton(never())},
                DialLock{.at = 2,
                         .frameArr = {6, 5, 1, 7, 10, 9, 2, 3, 6},
                         .latch = {.clue = flag::tubesSeen,
                                   .solved = flag::wideDrawerOpen,
                                   .then = finish(hotspot::tubeCase),
                                   .opensTo = "b2",
                                   .afterwards = release(inner::wideDrawer)}},
                Rest{.at = "b2", .then = wideDrawerHint},
                Pickup{.at = "b2", .item = item::slideViewer, .then = finishWhenBare});

    const Effect smallDrawerHint = showHintButton(!flag::sinkEtched);
    library.add("Symbol37copy2_211", Rest{.at = 1, .then = smallDrawerHint},
                Skip{.at = 1, .when = flag::smallDrawerOpen, .to = "b2"},
                Rest{.at = 2, .then = showHintButton(never())},
                DialLock{.at = 2,
                         .frameArr = {1, 10, 3, 5, 3},
                         .latch = {.clue = flag::magnetOff,
                                   .solved = flag::smallDrawerOpen,
                                   .then = finish(inner::timeSwitch),
                                   .opensTo = "b2",
                                   .afterwards = release(inner::smallDrawer)}},
                Rest{.at = "b2", .then = smallDrawerHint},
                Pickup{.at = "b2", .item = item::keyTemplate, .then = finishWhenBare});

    // The room view: the beaker on the bench, and the crust or the lens in the sink.
    library.add("Symbol143_200",
                Rest{.then = {show("object42", !item::beaker), show("crust", !flag::sinkEtched),
                              show("object43", flag::sinkEtched && !item::lens)}});
    library.add("Symbol333_202", FlagView{{flag::wideDrawerOpen}});
    library.add("Symbol334_203", FlagView{{flag::smallDrawerOpen}});
}

/// The foundry table: the mill grinds the ore, the furnace casts the key blank; beside them the projector.
void addFoundry(Library& library) {
    const Effect finishTable =
        when(item::groundOre && item::keyBlank && item::tin && flag::letterBoxOpen, finish(hotspot::foundry));
    const Effect finishMould = {when(item::groundOre && item::keyBlank, finish(inner::furnace)), finishTable};
    library.add("Symbol6copy5_228", Holder{inner::furnace, inner::projector});

    library.add(
        "Symbol231_230", Rest{.at = 1, .then = showHintButton(never())},
        Rest{.at = 2,
             .then = {hint(page::foundry), showHintButton(!(flag::oreInMill && flag::oreInCrucible))}});
    library.add("Symbol276_242", Target{.hint = page::foundry, .done = flag::funnelFitted, .result = "b2"},
                Rest{.at = "b2", .then = flag::funnelFitted},
                Target{.at = "b2", .hint = page::foundry, .done = flag::oreInMill, .result = "b3"},
                Rest{.at = "b3", .then = {flag::oreInMill, showHintButton(!flag::oreInCrucible)}},
                Door{.at = "b3", .openWhen = flag::oreGround, .opensTo = playFrom("b4"), .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::oreGround},
                Pickup{.at = "b5", .item = item::groundOre, .then = finishMould});
    library.add("Symbol42copy4_238", Target{.hint = page::foundry, .done = flag::crucibleSet, .result = "b2"},
                Rest{.at = "b2", .then = flag::crucibleSet},
                Target{.at = "b2", .hint = page::foundry, .done = flag::burnerLit, .result = "b4"},
                Animation{.from = "b3", .to = "b4", .first = flag::burnerLit},
                Rest{.at = "b4", .then = showHintButton({})},
                Target{.at = "b4", .hint = page::foundry, .done = flag::oreInCrucible, .result = "b5"},
                Rest{.at = "b5", .then = {flag::oreInCrucible, showHintButton(!flag::oreInMill)}},
                Door{.at = "b5", .openWhen = flag::keyCast, .opensTo = playFrom("b6"), .result = "b7"},
                Animation{.from = "b6", .to = "b7", .first = flag::keyCast},
                Pickup{.at = "b7", .item = item::keyBlank, .then = finishMould});
    library.add("Symbol42copy6_231",
                FlagView{{flag::crucibleSet, flag::burnerLit, flag::oreInCrucible, flag::keyCast}},
                Rest{.at = 5, .then = show("object49", !item::keyBlank)});
    library.add("Symbol276copy_234", FlagView{{flag::funnelFitted, flag::oreInMill, flag::oreGround}},
                Rest{.at = 4, .then = show("object48", !item::groundOre)});

    const Effect noHintButton = showHintButton(never());
    library.add("Symbol232_245", Rest{.at = 1, .then = noHintButton},
                Rest{.at = 2, .then = hint(page::lens)});
    library.add("Symbol39copy3_246", Rest{.at = "b1", .then = showHintButton({})},
                Target{.hint = page::lens, .done = flag::lensFitted, .result = "b2"},
                Rest{.at = "b2", .then = {noHintButton, flag::lensFitted}},
                Door{.at = "b2", .opened = flag::lampOn, .opensTo = "b3"},
                Rest{.at = "b3", .then = noHintButton});
    library.add("Symbol257_250", Pickup{.item = item::tin, .then = finishTable});
    // The projector as the foundry table and the room show it: the lens fitted, then the lamp on.
    library.add("ProjectorView", FlagView{{flag::lensFitted, flag::lampOn}});
    // The tin beside the projector, in the room and in the foundry's close-up, until it is taken.
    library.add("TinView", Rest{.then = show("tin", !item::tin)});
}

/// The iron exit door: the card reader lies under a cover. The card starts the ending, whose last frame
/// is also where a game saved after the card was read goes on.
void addExitDoor(Library& library) {
    library.add("Symbol6copy_342", Skip{.when = flag::cardRead, .to = "s1"}, Ending{.from = 3});
    library.add("Symbol7copy5_344", Skip{.when = flag::cardRead, .to = "b3"}, Door{.opensTo = "b1"},
                Target{.hint = page::card, .done = flag::cardRead, .result = "b3"},
                Animation{.from = "b2",
                          .to = 30,
                          .first = {flag::cardRead, finish(hotspot::exitDoor)},
                          .last = sendParent(playFrom(3))});
    library.add("Symbol577_343", FlagView{{flag::cardRead}});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    for (const auto add : {addChart, addSinkBench, addCabinet, addSupplyChest, addFoundry, addWorkbench,
                           addApothecary, addTubeCase, addExitDoor}) {
        add(*library);
    }
    return {.room = Room{4}, .clips = library};
}

}  // namespace tarsel::room4
