/*
 * Moves the player in and out of two nested levels of close-up by switching clips between two
 * frames and changing their place among their siblings. The shared state holds the open clip of
 * each level in `MClip` and `IMClip`, along with its number and its former index. Arming gives
 * unfinished clips a click handler that opens them; closing a hotspot puts it back in its place
 * and arms the room again. The inner level needs `hold` first, which sets its container and number
 * range.
 */
#include "runtime/close_ups.h"

#include <string>

#include "runtime/game_clip.h"
#include "runtime/rooms.h"

namespace tarsel {
namespace {

constexpr int smallView = 1;
constexpr int openView = 2;

void armToOpen(Clip& view, std::string_view handler, Action open) {
    view.handCursor = true;
    view.on(Pointer::Click, handler, std::move(open));
}

void disarm(Clip& view, std::string_view handler) {
    view.handCursor = false;
    view.off(Pointer::Click, handler);
}

}  // namespace

int pid(const Clip& clip) {
    // Skips a prefix of exactly two letters; `std::stoi` throws if no number follows.
    return std::stoi(clip.name().substr(2));
}

CloseUps::CloseUps(GameClip& game) : game_(game), state_(game.state) {}

std::optional<Hotspot> CloseUps::openHotspot() const {
    const Clip* view = state_.MClip.get();
    if (!view || view->parent() != state_.ZoomClip.get() || view->frame() != openView) return std::nullopt;
    return Hotspot{pid(*view)};
}

void CloseUps::restore() {
    const RoomRow& row = rowOf(game_.roomOnShow());
    // Hotspots in `neverReopened` are left out here, though `ZoomCallFun` arms them. This path
    // keeps `idNum`, which `closeCloseUp` needs to put the clip back.
    if (game_.inOwnRoom() && (row.armed.contains(state_.TopCount) || row.extra.contains(state_.TopCount))) {
        state_.downPressed = true;
        return show(game_.hotspot(Hotspot{state_.TopCount}));
    }
    state_.MClip.reset();
    state_.IMClip.reset();
    state_.TopCount = state_.TopCount1 = state_.idNum = state_.idNum1 = 0;
    ZoomCallFun();
}

void CloseUps::ZoomCallFun() {
    if (!game_.inOwnRoom()) return;
    const RoomRow& row = rowOf(game_.roomOnShow());
    for (const HotspotRange range : {row.armed, row.neverReopened, row.extra}) {
        for (int number = range.first; number <= range.last; ++number) {
            Clip& hotspot = game_.hotspot(Hotspot{number});
            // A clip that is already on its open frame is not armed, nor is one marked as
            // complete.
            if (hotspot.frame() != smallView || state_.CompleteArr[Hotspot{number}]) continue;
            armToOpen(hotspot, "ZoomMcfun", [this, &hotspot] { ZoomMcfun(hotspot); });
        }
    }
}

void CloseUps::ZoomMcfun(Clip& hotspot) {
    // The other hotspots stay armed while one is open, so their clicks have to be ignored here.
    if (state_.MClip) return;
    disarm(hotspot, "ZoomMcfun");
    state_.cframe = game_.clip.frame();
    state_.downPressed = true;
    // Read before `show` raises the clip, which changes its index.
    state_.idNum = hotspot.index();
    state_.TopCount = pid(hotspot);
    game_.BtnVisible_Fun();
    game_.clip.child("Down_btn").visible = false;  // Each close-up brings a back button of its own.
    show(hotspot);
}

void CloseUps::show(Clip& hotspot) {
    state_.MClip = hotspot;
    hotspot.raise();
    hotspot.gotoAndStop(openView);
}

void CloseUps::SetCallFun() {
    game_.document.EnabledFunc();
    closeCloseUp();
    state_.IMClip.reset();
}

void CloseUps::switchTo(Hotspot hotspot) {
    // Has to come first, because `ZoomMcfun` does nothing while `MClip` is set. The new hotspot
    // opens even if it is finished, since only arming checks that.
    SetCallFun();
    ZoomMcfun(game_.hotspot(hotspot));
}

void CloseUps::closeCloseUp() {
    Clip* hotspot = state_.MClip.get();
    if (!hotspot) return;
    hotspot->setIndex(state_.idNum);
    state_.MClip.reset();
    state_.MClipSelect = state_.MClipFound = state_.downPressed = false;
    state_.idNum = state_.TopCount = 0;
    // Must precede `ZoomCallFun`, which arms only clips on the small frame; otherwise this hotspot
    // could not be opened again.
    hotspot->gotoAndStop(smallView);
    game_.BtnVisible_Fun();
    ZoomCallFun();
    game_.catchUpViews();
}

void CloseUps::hold(Clip& container, Inner first, Inner last, bool reopens) {
    state_.IZoomClip = container;
    state_.IminNum = first.number;
    state_.ImaxNum = last.number;
    // A close-up that was closed from within can leave another holder's number behind.
    const Inner saved{state_.TopCount1};
    // The saved number is 0 when no inner close-up was open. With a range of 4 to 6, a saved 5
    // reopens `mc5`, while 0 or 9 arms the range instead.
    if (!reopens || saved < first || saved > last) return IZoomCallFun();

    Clip& inner = container.child("mc", saved.number);
    state_.IMClip = inner;
    inner.raise();
    inner.gotoAndStop(openView);
}

void CloseUps::IZoomCallFun() {
    if (!state_.IZoomClip) return;
    for (int number = state_.IminNum; number <= state_.ImaxNum; ++number) {
        Clip& inner = state_.IZoomClip->child("mc", number);
        if (inner.frame() != smallView || state_.ICompleteArr[Inner{number}]) continue;
        armToOpen(inner, "IZoomMcfun", [this, &inner] { IZoomMcfun(inner); });
    }
}

void CloseUps::IZoomMcfun(Clip& inner) {
    disarm(inner, "IZoomMcfun");
    state_.IMClip = inner;
    state_.idNum1 = inner.index();
    state_.TopCount1 = pid(inner);
    inner.raise();
    inner.gotoAndStop(openView);
}

void CloseUps::IsetCallFun() {
    closeInner();
    // Without a container, `IZoomCallFun` arms nothing until the next `hold`.
    state_.IZoomClip.reset();
}

void CloseUps::IClipsetCallFun() {
    if (!state_.IMClip) return;
    // Restores the clip's place among its siblings but leaves its frame alone.
    state_.IMClip->setIndex(state_.idNum1);
    state_.IMClip.reset();
    state_.idNum1 = state_.TopCount1 = 0;
}

void CloseUps::closeInner() {
    // Fetched first, because `IClipsetCallFun` empties `IMClip` and the clip must still be sent to
    // its small frame.
    Clip* inner = state_.IMClip.get();
    IClipsetCallFun();
    if (inner) inner->gotoAndStop(smallView);
    game_.catchUpViews();
}

void CloseUps::Down_btnFun() {
    if (game_.window.isOpen()) return;
    game_.document.playSound("Button");
    game_.inventory.goFun();

    const RoomHooks& hooks = game_.document.episode.hooks;
    if (state_.IMClip) {
        // The hook runs before closing, while `IMClip` is still set. The container is kept
        // afterwards, so the inner clips can be armed again.
        game_.runHook(hooks.closingInner);
        closeInner();
        IZoomCallFun();
    } else if (state_.MClip) {
        game_.runHook(hooks.closingCloseUp);
        closeCloseUp();
    }
    // Runs even when no close-up was open.
    game_.runHook(hooks.wentBack);
}

void CloseUps::finish(Hotspot hotspot) {
    state_.CompleteArr[hotspot] = true;
    disarm(game_.hotspot(hotspot), "ZoomMcfun");
}

void CloseUps::finish(Inner inner) {
    state_.ICompleteArr[inner] = true;
    // With no container there is nothing to disarm; the mark alone keeps `IZoomCallFun` from
    // arming the clip later.
    if (!state_.IZoomClip) return;
    if (Clip* view = state_.IZoomClip->find("mc" + std::to_string(inner.number))) disarm(*view, "IZoomMcfun");
}

}  // namespace tarsel
