/*
 * Builds the small functions from which the rooms' tables are put together. Each maker captures
 * its arguments by value and returns a function, so the game changes only when that function is
 * run with a `Scene`. Through the scene it reaches the saved state, the close-ups, the inventory
 * and the clips. Some makers combine others: `hide` is `show` with a condition that fails, and
 * `release` joins `finish` with a further step.
 */
#include "runtime/effects.h"

#include "runtime/game_clip.h"

namespace tarsel {

Effect finish(Hotspot hotspot) {
    return [hotspot](Scene& scene) { scene.game.closeUps.finish(hotspot); };
}

Effect finish(Inner inner) {
    return [inner](Scene& scene) { scene.game.closeUps.finish(inner); };
}

Effect unlock(Hotspot hotspot) {
    // Only the mark is cleared; the click handler comes back when `ZoomCallFun` next runs.
    return [hotspot](Scene& scene) { scene.state.CompleteArr[hotspot] = false; };
}

Effect unlock(Inner inner) {
    return [inner](Scene& scene) { scene.state.ICompleteArr[inner] = false; };
}

Effect clear(Flag flag) {
    return [flag](Scene& scene) { scene.set(flag, false); };
}

Effect reach(Room room) {
    return [room](Scene& scene) { scene.state.LevelSelectArr[room] = true; };
}

Effect hint(HintPage page) {
    return [page](Scene& scene) { scene.state.Frm = page.number; };
}

Effect drop(Item item) {
    return [item](Scene& scene) { scene.game.inventory.ObjectSpliceFun(item); };
}

Effect inputOff() {
    return [](Scene& scene) { scene.inputOff(); };
}

Effect inputOn() {
    return [](Scene& scene) { scene.inputOn(); };
}

Effect pause(Time delay, Effect then) {
    return [delay, then = std::move(then)](Scene& scene) {
        // The effect is copied into the callback, but the scene is held by reference and must
        // still exist when the delay ends.
        scene.pause(delay, [&scene, then] { scene.run(then); });
    };
}

Effect when(Condition condition, Effect then, Effect otherwise) {
    return [condition = std::move(condition), then = std::move(then), otherwise = std::move(otherwise)](
               Scene& scene) { scene.run(scene.has(condition) ? then : otherwise); };
}

Effect show(std::string_view child, Condition condition) {
    // Only a view of the name is kept, so its characters must outlive the effect, as those of a
    // string literal do. Visibility is set once per run and does not follow later changes of the
    // condition.
    return [child, condition = std::move(condition)](Scene& scene) {
        scene.child(child).visible = scene.has(condition);
    };
}

Effect hide(std::string_view child) {
    return show(child, never());
}

Effect send(std::string_view child, Move move) {
    return [child, move](Scene& scene) { move.send(scene.child(child)); };
}

Effect sendParent(Move move) {
    // The clip must have a parent, as the pointer is used unchecked.
    return [move](Scene& scene) { move.send(*scene.clip.parent()); };
}

Effect showHintButton(Condition condition) {
    return [condition = std::move(condition)](Scene& scene) {
        // Searches the clip itself first, then each parent in turn, and stops at the nearest
        // button. Reaching the top without one throws, so a misplaced effect shows up at once.
        for (Clip* clip = &scene.clip; clip; clip = clip->parent()) {
            if (Clip* button = clip->find("HintClip")) {
                button->visible = scene.has(condition);
                return;
            }
        }
        throw ArtError(scene.clip.path() + " has no HintClip round it");
    };
}

Effect clickThrough() {
    return [](Scene& scene) { scene.clip.inputEnabled = false; };
}

Effect closeCloseUp() {
    return [](Scene& scene) { scene.game.closeUps.SetCallFun(); };
}

Effect closeInner() {
    return [](Scene& scene) { scene.game.closeUps.IsetCallFun(); };
}

Effect release(Inner inner) {
    // Once `IMClip` is empty, `Down_btnFun` skips its inner branch and goes on to the hotspot's
    // close-up. `finish` keeps the solved clip from being armed again.
    return {finish(inner), [](Scene& scene) { scene.game.closeUps.IClipsetCallFun(); }};
}

Effect closeWindow() {
    return [](Scene& scene) {
        scene.game.inventory.goFun();
        scene.game.window.btnClosedFun();
    };
}

Condition held(Item item) {
    return [item](Scene& scene) { return scene.game.inventory.holds(item); };
}

Condition finished(Hotspot hotspot) {
    // Reads the same mark that `finish` sets and `unlock` clears, so a hotspot that starts out
    // locked also counts as finished.
    return [hotspot](Scene& scene) { return scene.state.CompleteArr[hotspot]; };
}

Condition never() {
    return [](Scene&) { return false; };
}

}  // namespace tarsel
