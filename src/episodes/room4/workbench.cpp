// The workbench: the vice files the key, the drawer takes it, the letter box holds the cog, and the carboy
// fills the beaker with acid. The beaker is poured twice, once on the magnet's tray and once in the sink,
// and comes back after the first pour so that the carboy can fill it again.

#include "episodes/room4/clips.h"
#include "episodes/room4/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room4 {
namespace {

/// Where the striker lies on the tray once the magnet has let it fall.
constexpr Point strikerOnTray{818, 362};
constexpr double strikerOnTrayTurn = -55;

}  // namespace

Effect pourAcid() {
    return {clear(flag::acidDrawn), [](Scene& scene) { scene.state.objectTakeArr[item::acid] = false; }};
}

Effect etch(Flag own, Flag other) {
    return [own, other](Scene& scene) {
        if (scene.has(own)) return;
        scene.set(own);
        if (!scene.has(other)) scene.game.inventory.putBack(item::beaker);
    };
}

void addWorkbench(Library& library) {
    const Condition bothEtched = flag::trayEtched && flag::sinkEtched;
    const Effect finishCarboy = when(item::striker && bothEtched, finish(inner::carboy));
    const Effect finishBench =
        when(item::striker && item::cog && item::cutKey && item::handWheel && bothEtched,
             finish(hotspot::workbench));

    // The bench's page first, so that a carboy reopened on a continued game sets its own over it.
    library.add("Symbol7copy4_252", Rest{.at = 2, .then = hint(page::vice)},
                Holder{inner::letterBox, inner::carboy});
    library.add("Symbol335_253", FlagView{{flag::letterBoxOpen}});
    // The room view of the vice, from empty to the cut key and empty again, and of the drawer under it.
    library.add("ViceView",
                FlagView{{flag::blankInVice, flag::templateInVice, flag::keyFiled, item::cutKey}});
    library.add("WorkbenchDrawerView", FlagView{{flag::drawerUnlocked, item::handWheel}});

    // The vice takes the blank, the template over it, and the file; the drawer takes the cut key.
    library.add("Symbol32copy7_260", Target{.done = flag::blankInVice, .result = "b2"},
                Rest{.at = "b2", .then = flag::blankInVice},
                Target{.at = "b2", .done = flag::templateInVice, .result = "b3"},
                Rest{.at = "b3", .then = flag::templateInVice},
                Target{.at = "b3", .done = flag::keyFiled, .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::keyFiled},
                Pickup{.at = "b5", .item = item::cutKey, .then = finishBench});
    library.add("Symbol61copy_254", Target{.done = flag::drawerUnlocked},
                Animation{.first = flag::drawerUnlocked},
                Pickup{.at = "b3", .item = item::handWheel, .then = finishBench});

    // The letter box, whose six wheels the slide viewer spells out. The viewer is spent when it opens.
    library.add("Symbol33copy5_266", Rest{.at = 1, .then = showHintButton({})},
                Skip{.at = 1, .when = flag::letterBoxOpen, .to = "b2"},
                Rest{.at = 2, .then = showHintButton(never())},
                DialLock{.at = 2,
                         .frameArr = {9, 10, 13, 16, 7, 3},
                         .latch = {.clue = flag::slidesTurned,
                                   .solved = flag::letterBoxOpen,
                                   .then = {finish(inner::projector), drop(item::slideViewer)},
                                   .opensTo = "b2",
                                   .afterwards = {when(item::groundOre && item::keyBlank && item::tin,
                                                       finish(hotspot::foundry)),
                                                  release(inner::letterBox)}}},
                Pickup{.at = "b2", .item = item::cog, .then = finishBench});

    // The carboy: `dd` is its spout, with the hose, the stopcock and the beaker; `ee` the tray under the
    // magnet, where the striker clings until the time switch lets it drop.
    library.add("Symbol48copy9_269", Rest{.at = 1, .then = {hint(page::vice), showHintButton({})}},
                Rest{.at = 2, .then = {hint(page::carboy), showHintButton(!bothEtched)}});
    library.add("Symbol51copy7_280", Target{.hint = page::carboy, .done = flag::hoseFitted, .result = "b2"},
                Rest{.at = "b2", .then = flag::hoseFitted},
                Door{.at = "b2", .openWhen = flag::stopcockOpen, .opensTo = playFrom("b3"), .result = "b4"},
                Animation{.from = "b3", .to = "b4", .first = flag::stopcockOpen},
                // The outline of the beaker under the spout, for as long as the beaker has a pour left in it.
                Rest{.at = "b4", .then = show("socket", !bothEtched)},
                Target{.at = "b4", .hint = page::carboy, .done = flag::acidDrawn, .result = "b6"},
                Animation{.from = "b5", .to = "b6", .first = flag::acidDrawn},
                Pickup{.at = "b6", .item = item::acid, .then = finishCarboy});
    // Until the time switch cuts the magnet, the striker clings in its pull; then it lies on the tray.
    const auto strikerLies = [](Scene& tray) {
        tray.clip.parent()->child("ff").gotoAndStop(tray.has(item::striker) ? 1 : 2);
        const bool free = tray.has(flag::magnetOff);
        if (Clip* pull = tray.clip.find("pull")) pull->visible = !free;
        if (Clip* striker = tray.clip.find("object47"); striker && free) {
            striker->pose.position = strikerOnTray;
            striker->pose.rotation = strikerOnTrayTurn;
        }
    };
    const auto fillAgain = [](Scene& tray) { tray.clip.parent()->child("dd").gotoAndStop("b4"); };
    library.add("Symbol54copy9_277", Target{.hint = page::carboy, .done = flag::trayEtched},
                // Etched first, so that the spout shows the beaker's outline only if the beaker comes back.
                Animation{.first = pourAcid(), .last = {etch(flag::trayEtched, flag::sinkEtched), fillAgain}},
                Rest{.at = "b3", .then = strikerLies},
                Pickup{.at = "b3",
                       .item = item::striker,
                       .armedWhen = flag::magnetOff,
                       .then = {finishCarboy, finishBench},
                       .afterwards = strikerLies});
    library.add("Symbol51copy6_273", FlagView{{flag::hoseFitted, flag::stopcockOpen, flag::acidDrawn}},
                Rest{.at = 4, .then = show("object46", !item::acid)});
    // The magnet and its tray, in the room and in the carboy's small view: crusted, then etched with the
    // striker still in the magnet's pull, then the striker on the tray until it is taken.
    library.add("Symbol54copy8_270", FlagView{{flag::trayEtched, flag::magnetOff}},
                Rest{.at = 3, .then = show("object47", !item::striker)});
    library.add("Symbol55copy7_272", FlagView{{flag::trayEtched && !item::striker}});
}

}  // namespace tarsel::room4
