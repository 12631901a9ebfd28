/*
 * Keeps the panel in step with document_.array, the list of held items: entry k lies on slot k,
 * and ArrangeFun lays everything out again after a change. An arriving item is listed at once but
 * laid out only when zoomfun1 ends its flight and turns input back on. An item counts as selected
 * when anothermov points at its clip and that clip is on frame 2. A counted item keeps one slot
 * for all its parts, and objectTakeArr tells whether a further part flies in or merely bounces.
 */
#include "runtime/inventory.h"

#include <algorithm>
#include <string>

#include "runtime/counted_kinds.h"
#include "runtime/game_clip.h"

namespace tarsel {
namespace {

constexpr int plain = 1;  ///< The frames of an item and of a slot.
constexpr int chosen = 2;
constexpr int slotCount = 22;

constexpr double pageHeight = 390;
// The strip's y runs from 0 to -7 * 390 = -2730, which makes eight pages.
constexpr double lastPage = -7 * pageHeight;
constexpr Point firstSlot{45, 85};
constexpr Point offStage{1500, 1000};

constexpr Time flightTime = 500ms;
constexpr Time pageTurnTime = 500ms;
constexpr Time rewindTime = 200ms;
constexpr Time removalGuardTime = 100ms;
constexpr double flyingScale = 1.2;

}  // namespace

Inventory::Inventory(GameClip& game) : game_(game), document_(game.document), state_(game.state) {}

Clip& Inventory::strip() const {
    return game_.clip.child("pannals").child("content");
}

Clip& Inventory::itemClip(Item item) {
    ClipRef& known = itemClips_[item];
    if (!known) {
        const std::string number = std::to_string(item.number);
        known = strip().add("game/item", "md" + number);
        known->child("picture").add("items/item" + number).inputEnabled = false;
        if (countedKindOf(item)) known->add("game/count", "txt").inputEnabled = false;
        known->arm([this, item] { pannalscontentclicks(item); });
        known->shows = [this, item] { return game_.window.symbolsFor(item); };
    }
    return *known;
}

void Inventory::inventrys() {
    Clip& panel = game_.clip.child("pannals");
    panel.child("Up_Arr").arm([this] { scrollBy(-pageHeight); }, Pointer::Press);
    panel.child("Down_Arr").arm([this] { scrollBy(pageHeight); });
    ArrangeFun();
}

void Inventory::allremovedfuns() {
    // The end page follows at once and takes the whole panel away; the ending itself disarms these.
    constexpr Item lastDisarmed{23};
    for (const auto& [item, clip] : itemClips_) {
        if (item <= lastDisarmed) clip->disarm();
    }
}

void Inventory::scrollBy(double distance) {
    const double y = strip().pose.position.y + distance;
    // At y = 0 a step of 390 would give 390, and at -2730 a step of -390 would give -3120; both
    // are refused, and the selection stays.
    if (y > 0 || y < lastPage) return;
    goFun();
    // With input off, no second tap can start from a y that is still moving.
    document_.DisabledFunc();
    strip().tween({.y = y, .over = pageTurnTime, .then = [this] { document_.EnabledFunc(); }});
}

// Selection.

bool Inventory::holds(Item item) const {
    return std::find(document_.array.begin(), document_.array.end(), item) != document_.array.end();
}

std::optional<Item> Inventory::selected() const {
    const Clip* clip = document_.anothermov.get();
    // goFun puts the clips back on frame 1 but leaves anothermov pointing at the last one tapped,
    // so the frame decides.
    if (!clip || clip->frame() != chosen) return std::nullopt;
    return Item{pid(*clip)};
}

void Inventory::showNoneSelected() {
    for (const auto& [item, clip] : itemClips_) clip->gotoAndStop(plain);
    for (int slot = 0; slot < slotCount; ++slot) strip().child("nn", slot).gotoAndStop(plain);
}

void Inventory::goFun() {
    showNoneSelected();
    state_.OClipSelect = true;
    state_.arrayNum = 0;
    state_.arraySelect = state_.MClipSelect = state_.MClipFound = false;
}

void Inventory::pannalscontentclicks(Item item) {
    document_.playSound("Button");
    document_.ans = item;
    document_.anothermov = itemClip(item);
    InventoryFun(item);
    if (game_.window.claims(item)) {
        game_.window.open(item);
    } else {
        game_.itemUse.hitfunscheck();
    }
}

void Inventory::InventoryFun(Item item) {
    // This is read before goFun, which puts the clip on frame 1; a second tap on a chosen item
    // thus lets go of it.
    const bool wasSelected = itemClip(item).frame() == chosen;
    goFun();
    if (wasSelected || game_.window.claims(item)) return;
    itemClip(item).gotoAndStop(chosen);
    ArrangeFun();
}

// Layout.

void Inventory::ArrangeFun() {
    for (const auto& [item, clip] : itemClips_) {
        if (holds(item)) continue;
        clip->pose.position = offStage;
        // An item that was used up while hidden has to be visible again if it is given later.
        clip->visible = true;
        clip->gotoAndStop(plain);
    }
    // With array {7, 3}, md7 goes to slot 0 and md3 to slot 1, and slots 2 to 21 are put on frame
    // 1.
    for (int k = 0; k < slotCount; ++k) {
        Clip& slot = strip().child("nn", k);
        Clip* clip = k < std::ssize(document_.array) ? &itemClip(document_.array[k]) : nullptr;
        if (clip) clip->pose.position = slot.pose.position;
        slot.gotoAndStop(clip ? clip->frame() : plain);
    }
    SameObjectFun();
}

void Inventory::SameObjectFun() {
    for (const CountedKind& kind : countedKinds) {
        if (!holds(kind.item)) continue;
        itemClip(kind.item).child("txt").child("stext").setText(std::to_string(state_.count(kind.kind)));
    }
}

// Arrivals.

Clip& Inventory::launch(Item item) {
    document_.DisabledFunc();
    Clip& flying = game_.clip.child("called");
    flying.gotoAndStop(item.number);
    // Replacing the whole pose also clears the scale left by an earlier flight.
    flying.pose = {.position = state_.PointVal};
    return flying;
}

void Inventory::subtakeInv(Item item) {
    document_.playSound("object");
    showNoneSelected();
    // The new item goes in front and the strip rewinds in 200 ms, so its slot is in view before
    // the 500 ms flight lands there.
    if (!holds(item)) document_.array.insert(document_.array.begin(), item);
    strip().tween({.y = 0, .over = rewindTime});
    Clip& flying = launch(item);
    flying.pose.scaleX = flying.pose.scaleY = flyingScale;
    flying.tween({.to = firstSlot, .over = flightTime, .ease = Ease::SineIn, .then = [this, item] {
                      zoomfun1(item);
                  }});
}

void Inventory::zoomfun1(Item item) {
    game_.clip.child("called").pose = {.position = offStage};
    state_.PointVal = {};
    if (countedKindOf(item)) {
        state_.objectTakeArr[item] = true;
        goFun();
    }
    document_.EnabledFunc();
    ArrangeFun();
}

void Inventory::liftFrom(Clip& source) {
    state_.PointVal = source.stagePosition();
    // Disarmed at once, so that it cannot be taken twice.
    source.disarm();
    source.visible = false;
}

void Inventory::giveFrom(Clip& source, Item item) {
    liftFrom(source);
    subtakeInv(item);
}

void Inventory::givePartFrom(Clip& source, Counted kind) {
    liftFrom(source);
    ++state_.count(kind);
    const Item item = rowOf(kind).item;
    // From nothing held, the first part makes the count 1 and flies in; a second makes it 2 and
    // bounces, and zoomfun1 then has the number redrawn.
    if (!state_.objectTakeArr[item]) return subtakeInv(item);
    // The item has its slot already, so a further part only bounces where it lay.
    launch(item).tween(
        {.scale = flyingScale, .over = flightTime, .ease = Ease::BounceOut, .then = [this, item] {
             zoomfun1(item);
         }});
}

void Inventory::putBack(Item item) {
    if (!holds(item)) document_.array.insert(document_.array.begin(), item);
    showNoneSelected();
    document_.EnabledFunc();
    ArrangeFun();
}

// Removals.

void Inventory::ObjectSpliceFun(Item item) {
    std::erase(document_.array, item);
    ArrangeFun();
}

void Inventory::CmnRemoveFun(Item item) {
    goFun();
    ObjectSpliceFun(item);
    guardRemoval();
}

void Inventory::hideWhileUsed(Item item) {
    // The item stays in the array and keeps its slot. ArrangeFun does not make held items visible,
    // so it remains hidden until showHiddenItems.
    if (holds(item)) itemClip(item).visible = false;
    guardRemoval();
}

void Inventory::showHiddenItems() {
    for (const auto& [item, clip] : itemClips_) clip->visible = true;
}

void Inventory::spendPart(Counted kind) {
    int& count = state_.count(kind);
    if (count > 0) --count;
    SameObjectFun();
    // From 2 parts to 1 the item stays; from 1 to 0 it goes, and clearing objectTakeArr lets the
    // next part fly in as a first one.
    if (count > 0) return;
    state_.objectTakeArr[rowOf(kind).item] = false;
    ObjectSpliceFun(rowOf(kind).item);
}

void Inventory::guardRemoval() {
    document_.abcdefgh = true;
    game_.clip.after(removalGuardTime, [this] {
        document_.abcdefgh = false;
        // An item that was tapped meanwhile is let go of, so that none looks selected without being so.
        goFun();
        // hitfunscheck refuses uses while this is false; the next tap on an item sets it again
        // through goFun.
        state_.OClipSelect = false;
        document_.anothermov.reset();
    });
}

}  // namespace tarsel
