// The lever in the switch cupboard blows the fuse. The torch then finds the fuse box, and after that the
// lever again. The darkness `BlackMc` rests on "b1" while the torch is off, on "b3" with the beam on the
// fuse box, and on "b5" with the beam on the lever.

#include <string>

#include "episodes/room1/clips.h"
#include "episodes/room1/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"

namespace tarsel::room1 {
namespace {

Clip& darkness(GameClip& game) {
    return game.overlay().child("BlackMc");
}

/// Shows the darkness while the lights are out and no close-up has been opened from it.
void refreshDarkness(GameClip& game) {
    StateStore& state = game.state;
    const bool inCloseUp = state.TopCount != 0;
    darkness(game).visible = state.ButtonPressed && !inCloseUp;
    state.ZoomPressed = state.ButtonPressed && inCloseUp;
    state.LabelStrName = state.ZoomPressed ? darkness(game).label() : "";
}

/// Closes the inner close-up and the close-up at once.
void ClipAfterSetFun(GameClip& game) {
    game.closeUps.IsetCallFun();
    game.closeUps.SetCallFun();
    refreshDarkness(game);
}

void leaveCupboard(Scene& scene) {
    ClipAfterSetFun(scene.game);
}

/// Opens the close-up on which the beam rests.
void BlackChangeFun(Scene& scene) {
    GameClip& game = scene.game;
    if (scene.clip.label() == "b3") {
        game.closeUps.ZoomMcfun(game.hotspot(hotspot::fuseBox));
    } else {
        game.closeUps.ZoomMcfun(game.hotspot(hotspot::alcove));
        game.closeUps.IZoomMcfun(game.state.IZoomClip->child("mc", inner::switchCupboard.number));
    }
    refreshDarkness(game);
}

void tryItemOnDarkness(Scene& scene) {
    scene.state.MClipSelect = true;
    scene.game.itemUse.hitfunscheck();
}

/// The fuse is in: the torch comes back, and the player stands in the dark again.
void SetDownFun(Scene& scene) {
    GameClip& game = scene.game;
    game.inventory.giveFrom(scene.child("obj6"), item::torch);
    game.closeUps.SetCallFun();
    scene.inputOff();  // Until the torch has landed.
    darkness(game).gotoAndStop("b1");
    refreshDarkness(game);
}

Effect lightsOut(bool out) {
    return [out](Scene& scene) { scene.state.ButtonPressed = out; };
}

}  // namespace

void addDarkRoom(Library& library) {
    // The switch cupboard. The lever only goes down for a player who can mend what follows.
    library.add(
        "Symbol40_144", Target{.hint = page::ironKey, .done = flag::cupboardOpen, .result = "b2"},
        Door{.at = "b2",
             .openWhen = flag::fuseBlown,
             .needs = item::fuse && item::torch,
             .refused = send("TxtMcClip", playFrom(2)),
             .opensTo = "b3"},
        Rest{.at = "b3",
             .then = when(!flag::fuseBlown, {flag::fuseBlown, lightsOut(true), pause(100ms, leaveCupboard)})},
        Button{
            .at = "b3", .child = "door1", .armedWhen = flag::leverFound, .once = true, .then = stopAt("b4")},
        Rest{.at = "b4",
             .then = {lightsOut(false), finish(inner::switchCupboard), unlock(inner::bird),
                      pause(lockDelay, leaveCupboard)}});
    library.add("Symbol12copy8_148", Animation{.from = 2, .to = finalFrame, .last = stopAt(1)});

    library.add("Symbol55copy3_162", Button{.at = "b1", .child = "mc", .then = tryItemOnDarkness},
                Animation{.from = "b2", .to = "b3"},
                Button{.at = "b3",
                       .child = "mh1",
                       .then = {unlock(hotspot::fuseBox), BlackChangeFun},
                       .shows = {"room1/mv" + std::to_string(hotspot::fuseBox.number)}},
                Animation{.from = "b4", .to = "b5"},
                Button{.at = "b5",
                       .child = "mh2",
                       .then = {flag::leverFound, BlackChangeFun},
                       .shows = {"room1/cupboard"}});  // It covers the alcove's own view.

    library.add(
        "Symbol43_17", Target{.hint = page::fuse, .done = flag::fuseMended},
        Animation{.first = flag::fuseMended, .last = pause(500ms, {finish(hotspot::fuseBox), SetDownFun})});
    library.add("Symbol105_15", FlagView{{flag::fuseBlown, flag::fuseMended}});
}

RoomHooks darkRoomHooks() {
    return {
        .entered =
            [](GameClip& game) {
                // The beam's place is not saved, but it follows from the torch and the fuse.
                Clip& dark = game.overlay().add("room1/darkness", "BlackMc");
                if (game.state.ButtonPressed && !game.inventory.holds(item::torch)) {
                    dark.gotoAndStop(game.state.HitProcessArr[flag::fuseMended] ? "b5" : "b3");
                }
                refreshDarkness(game);
            },
        .wentBack =
            [](GameClip& game) {
                // In the dark there is nothing to see between the cupboard and the room.
                if (game.state.ButtonPressed) ClipAfterSetFun(game);
            },
    };
}

}  // namespace tarsel::room1
