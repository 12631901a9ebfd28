/*
 * Moves the hint panel between its pages and its end frame, where it is hidden; closing it also
 * deselects the inventory.
 */
#include "runtime/hints.h"

#include "runtime/game_clip.h"
#include "runtime/kinds.h"

namespace tarsel {
namespace {

Clip& panel(GameClip& game) {
    return game.clip.child("HintMcClip");
}

void showHint(Scene& scene) {
    // Frm 0 stands for no hint, and a tap then leaves the panel as it is.
    if (scene.state.Frm != 0) panel(scene.game).gotoAndStop(scene.state.Frm);
}

void armCloseButton(Scene& scene) {
    scene.clip.arm([&game = scene.game] {
        game.inventory.goFun();
        hideHint(game);
    });
}

}  // namespace

void addHintButtons(Library& library) {
    library.add("Symbol135_18", Button{.child = "mc", .then = showHint});
    library.add("Symbol3copy18_70", Rest{.then = armCloseButton});
}

void hideHint(GameClip& game) {
    panel(game).gotoAndStop("end");
}

}  // namespace tarsel
