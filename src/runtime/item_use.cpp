/*
 * Decides whether the selected item works on the clip that was tapped, and carries the use out. A
 * request names the target in MClip or IMClip and goes on to hitfunscheck, which tries the special
 * rules in order and then the item's row of the target table; tryRule tests place, label and
 * flags, and apply makes the changes. A tap on an inventory item enters at hitfunscheck without a
 * target. A use deselects the item, so it has to be selected again for the next one.
 */
#include "runtime/item_use.h"

#include <algorithm>

#include "runtime/game_clip.h"
#include "runtime/use_rules.h"

namespace tarsel {
namespace {

constexpr Time slotCheckDelay = 1000ms;
constexpr Time coverSlideTime = 500ms;
constexpr double coverSlide = 500;

}  // namespace

ItemUse::ItemUse(GameClip& game) : game_(game), state_(game.state) {}

void ItemUse::request(Clip& tapped) {
    const ClipRef openCloseUp = state_.MClip;
    const ClipRef openInner = state_.IMClip;
    // Climbs from the tapped clip towards the root: the clip directly under IZoomClip becomes
    // IMClip, and the one directly under the room or InWind becomes MClip.
    for (Clip* view = &tapped; view->parent(); view = view->parent()) {
        const Clip* holder = view->parent();
        if (holder == state_.IZoomClip.get()) state_.IMClip = *view;
        if (holder == &game_.room() || holder->name() == "InWind") state_.MClip = *view;
    }
    // Where dd and ee lie side by side, the name tells which clip was tapped; tryRule holds marked
    // rules to it.
    if (tapped.parent()->find("dd") && tapped.parent()->find("ee")) state_.ClipPressed = tapped.name();
    state_.MClipSelect = true;
    hitfunscheck();

    // A target is not always the open view: window pages, spots of the room view and closed inner clips
    // take items too. Unless the use has closed the view, it is the open one again.
    if (state_.MClip) state_.MClip = openCloseUp;
    if (state_.IMClip) state_.IMClip = openInner;
}

void ItemUse::hitfunscheck() {
    const auto item = game_.inventory.selected();
    if (!item || game_.document.abcdefgh || !state_.OClipSelect) return;

    // After a plain tap on the item no target has been named: no rule fires, but its row is looked up.
    const bool aimed = state_.MClipSelect;
    for (const UseRule& rule : specialRules()) {
        if (aimed && rule.item == item->number && tryRule(rule)) return;
    }
    if (state_.IMClip) return;

    const auto table = itemTargetTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const UseRule& rule) { return rule.item == item->number; });
    if (row == table.end()) return;
    // Counted from 1, since goFun uses 0 for no row: the third row gives 3.
    state_.arrayNum = static_cast<int>(row - table.begin()) + 1;
    state_.arraySelect = true;
    if (aimed) tryRule(*row);
}

/// The clip that a place names, if that is what the player is pointing at.
Clip* ItemUse::viewOf(const Place& place) const {
    Clip* view = state_.MClip.get();
    const auto hotspot = game_.closeUps.openHotspot();
    // A place may name two hotspots: with number 12 and orNumber 15, either open close-up will do.
    const bool inCloseUp = hotspot && (hotspot->number == place.number || hotspot->number == place.orNumber);
    const auto isNamed = [&](std::string_view prefix) {
        return view && view->name() == std::string{prefix} + std::to_string(place.number);
    };
    switch (place.in) {
        case Place::In::CloseUp: return inCloseUp ? view : nullptr;
        case Place::In::RoomView: return !hotspot && isNamed("mv") ? view : nullptr;
        case Place::In::WindowPage: return isNamed("mc") ? view : nullptr;
        case Place::In::Inner:
            view = state_.IMClip.get();
            return inCloseUp && view && pid(*view) == place.inner ? view : nullptr;
        case Place::In::Darkness:
            view = game_.overlay().find("BlackMc");
            return view && view->visible ? view : nullptr;
    }
    return nullptr;
}

bool ItemUse::tryRule(const UseRule& rule) {
    Clip* target = viewOf(rule.on);
    if (target && !rule.on.content.empty()) target = target->find(rule.on.content);
    // A rule fires only while the target stands at the rule's own label. A false result has
    // changed nothing, so the next rule can be tried.
    if (!target || target->label() != rule.at) return false;
    if (rule.on.marked && state_.ClipPressed != rule.on.content) return false;
    if (rule.unless && state_.HitProcessArr[*rule.unless]) return false;
    apply(rule, *target);
    return true;
}

void ItemUse::apply(const UseRule& rule, Clip& target) {
    const Item item{rule.item};
    Inventory& inventory = game_.inventory;
    if (rule.on.marked && !rule.keepsMark) state_.ClipPressed.clear();
    if (rule.on.in != Place::In::Darkness) game_.document.playSound("object");
    inventory.goFun();
    if (rule.sets) state_.HitProcessArr[*rule.sets] = true;

    // A PlacePart rule needs an item of a counted kind, as the result is dereferenced untested.
    if (std::holds_alternative<PlacePart>(rule.then)) return placePart(*countedKindOf(item), target);
    if (const auto* run = std::get_if<SlotRun>(&rule.then)) return fillSlot(*run, item, target);
    if (const auto* beside = std::get_if<PlaceBeside>(&rule.then)) {
        target.child(beside->child).visible = true;
        inventory.CmnRemoveFun(item);
        return completeIfFull(rowOf(beside->kind), target);
    }

    // The target's first frame sets the flag of this use, so the test below counts it already.
    std::get<Move>(rule.then).send(target);
    // An empty keptUntil passes at once, so such an item is used up the first time; with two flags
    // listed it is only hidden until both are set.
    if (std::all_of(rule.keptUntil.begin(), rule.keptUntil.end(),
                    [this](Flag use) { return state_.HitProcessArr[use]; })) {
        inventory.CmnRemoveFun(item);
    } else {
        inventory.hideWhileUsed(item);
    }
}

void ItemUse::placePart(const CountedKind& kind, Clip& target) {
    // Fills the first free slot and stops there. With three parts and two flags set, k = 2 sets
    // the third flag and shows the child numbered 3.
    for (int k = 0; k < kind.parts; ++k) {
        bool& filled = state_.HitProcessArr[kind.firstSlot + k];
        if (filled) continue;
        filled = true;
        Clip& slot = target.child(kind.slotPrefix, k + 1);
        if (kind.slotsShowByFrame) {
            slot.gotoAndStop(2);
        } else {
            slot.visible = true;
        }
        if (const auto* listener = target.attached<PartListener>()) listener->placed();
        game_.inventory.spendPart(kind.kind);
        break;
    }
    completeIfFull(kind, target);
}

void ItemUse::completeIfFull(const CountedKind& kind, Clip& target) {
    if (!state_.HitProcessArr.all(kind.firstSlot, kind.parts)) return;
    // Full slots alone do not complete a kind that has alsoNeeds. A PlaceBeside use runs this same
    // test, so the last missing piece may come from there.
    if (kind.alsoNeeds && !state_.HitProcessArr[*kind.alsoNeeds]) return;

    if (kind.complete) state_.HitProcessArr[*kind.complete] = true;
    game_.inventory.CmnRemoveFun(kind.item);
    if (!kind.hidesWhenComplete.empty()) target.child(kind.hidesWhenComplete).visible = false;
    if (kind.completeLabel.empty()) return;
    if (!kind.pausesWhenComplete) return target.gotoAndStop(kind.completeLabel);
    // The view may be gone when the delay ends, so it is held as a ClipRef and tested; kind is
    // held by reference and must outlive the delay.
    game_.pause(lockDelay, [&kind, full = ClipRef{target}] {
        if (full) full->gotoAndStop(kind.completeLabel);
    });
}

void ItemUse::fillSlot(const SlotRun& run, Item item, Clip& target) {
    target.child("mc", state_.MCNum).gotoAndPlay("a2");
    Scene& scene = Scene::of(target);
    scene.pause(slotCheckDelay, [&run, &scene, item] {
        // Each filled slot starts a check of its own; while flags of the run are still missing it
        // ends here, and the item stays held.
        if (!scene.state.HitProcessArr.all(run.firstSlot, SlotRun::slots)) return;
        scene.set(run.complete);
        scene.game.inventory.ObjectSpliceFun(item);
        const Action open = [&scene] { scene.clip.gotoAndStop("b2"); };
        // A cover at y 120 slides to 620 in 500 ms before b2 is shown; without a cover, lockDelay
        // takes the place of the slide.
        if (run.cover.empty()) return scene.pause(lockDelay, open);
        Clip& cover = scene.child(run.cover);
        scene.tweenBlocking(cover,
                            {.y = cover.pose.position.y + coverSlide, .over = coverSlideTime, .then = open});
    });
}

}  // namespace tarsel
