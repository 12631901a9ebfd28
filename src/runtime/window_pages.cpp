#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/window_numbers.h"
#include "timeline/hit_test.h"

namespace tarsel {
namespace {

using namespace window;

/// The new item of a page takes the place of the one that was opened.
Pickup findIn(Item opened, Frame at, Item found) {
    return {.at = at, .item = found, .then = drop(opened), .afterwards = closeWindow()};
}

/// Page 6: a tap on the first of five slides sends it to the end of the row.
class SlideRow {
public:
    explicit SlideRow(Scene& scene) : scene_(scene), depth_(scene.child("SetClip").index()) {
        // The letters can be read only once a turn would also count, so that no code is learnt too early.
        const bool lit = scene.has(flag::projectorLoaded);
        for (int k = 1; k <= places; ++k) {
            if (Clip* letters = scene.child("i", k).find("letters")) letters->visible = lit;
        }
        if (Clip* dim = scene.clip.find("dim")) dim->visible = !lit;
        scene.child("hit1").arm([this] { turn(); });
    }

private:
    static constexpr int places = 5;
    static constexpr Time moveTime = 500ms;

    Clip& slideOn(int place) const {
        for (int k = 1; k <= places; ++k) {
            Clip& slide = scene_.child("i", k);
            if (boxesTouch(slide.child("dd"), scene_.child("hit", place).child("dd"))) return slide;
        }
        throw ArtError(scene_.child("hit", place).path() + " has no slide on it");
    }

    void turn() {
        if (scene_.has(flag::projectorLoaded)) scene_.set(flag::slidesTurned);
        slideOn(1).setIndex(depth_);
        for (int place = 1; place <= places; ++place) {
            const Clip& next = scene_.child("hit", place == 1 ? places : place - 1);
            slideOn(place).tween({.to = next.pose.position, .over = moveTime});
        }
        scene_.pause(moveTime + 1ms, [] {});
    }

    Scene& scene_;
    int depth_;
};

/// An item's picture in the inventory shows at once what has been done to it on its page: the saw frame
/// what is fitted to it or taken from it, the tin its cut wire.
void showOnItem(Scene& scene) {
    scene.game.catchUpViews();
}

/// A fitted part of the saw that can be pulled out again.
struct TakeBack {
    Item item;
    Flag gone;
    Condition armedWhen;
    Effect then;
    Effect afterwards;

    void bind(Scene& scene) const {
        scene.restOn(1, [this, &scene] {
            Clip& object = scene.child("object", item.number);
            object.visible = !scene.has(gone);
            if (!object.visible || !scene.has(armedWhen)) return;
            object.arm([this, &scene, &object] {
                scene.run({then, clear(flag::bladeFitted), showOnItem});
                scene.game.inventory.giveFrom(object, item);
                scene.run(afterwards);
            });
        });
    }
};

/// The saw turns back into its frame. Input stays off, because the page is still moving.
void unbuildSaw(Scene& scene) {
    scene.game.inventory.putBack(item::sawFrame);
    scene.state.objectTakeArr[item::saw] = false;
    scene.run({drop(item::saw), inputOff()});
}

/// Page 4: blade, clamp and screwdriver make a saw of the frame, and the screwdriver undoes it again.
void addSawPage(Library& library) {
    const Condition bladeSpent = allOf(flag::firstBladeUse, bladeUses);
    library.add(
        "Symbol29copy4_176", Skip{.at = "b1", .when = flag::sawTakenApart, .to = "b9"},
        Target{.at = "b1", .hint = page::blade, .done = flag::bladeFitted, .result = "b2"},
        Rest{.at = "b2", .then = {flag::bladeFitted, showOnItem}},
        Target{.at = "b2", .hint = page::clamp, .done = flag::clampFitted, .result = "b4"},
        Animation{.from = "b3", .to = "b4", .first = {flag::clampFitted, showOnItem}},
        Target{.at = "b4", .hint = page::screwdriver, .done = flag::clampTightened, .result = "b6"},
        Animation{.from = "b5", .to = "b6", .first = {flag::clampTightened, showOnItem}},
        Target{.at = "b6", .hint = page::screwdriver, .done = flag::clampUndone, .result = "b9"},
        Skip{.at = "b6", .when = item::saw, .to = "b7"},
        Pickup{.at = "b6",
               .item = item::saw,
               .then = {when(bladeSpent, {drop(item::screwdriver), drop(item::blade), drop(item::clamp)}),
                        drop(item::sawFrame)},
               .afterwards = closeWindow()},
        Target{.at = "b7", .hint = page::screwdriver, .done = flag::clampUndone, .result = "b9"},
        Animation{.from = "b8",
                  .to = "b9",
                  .first = {flag::clampUndone, clear(flag::clampFitted), clear(flag::clampTightened),
                            flag::sawTakenApart, when(item::saw, unbuildSaw), showOnItem}});

    // The frame's own picture: bare, with its blade, with the clamp on but loose, and the whole saw.
    library.add("SawFrameItem", StateView{{flag::bladeFitted && !flag::sawTakenApart, flag::clampFitted,
                                           flag::clampTightened}});

    const Effect dropSpentTools = when(
        flag::chainCut, {drop(item::screwdriver), drop(item::sawFrame), drop(item::clamp), drop(item::saw)});
    const Effect startAgainWhenBare =
        when(flag::bladeTakenBack && flag::clampTakenBack,
             {clear(flag::bladeTakenBack), clear(flag::clampTakenBack), clear(flag::sawTakenApart),
              clear(flag::clampUndone), sendParent("b1")});
    library.add("Symbol190copy2_178", TakeBack{.item = item::blade,
                                               .gone = flag::bladeTakenBack,
                                               .armedWhen = !bladeSpent,
                                               .then = dropSpentTools,
                                               .afterwards = sendParent("b1")});
    library.add("Symbol190copy3_187", TakeBack{.item = item::blade,
                                               .gone = flag::bladeTakenBack,
                                               .then = {flag::bladeTakenBack, dropSpentTools},
                                               .afterwards = startAgainWhenBare});
    library.add("Symbol193_189", TakeBack{.item = item::clamp,
                                          .gone = flag::clampTakenBack,
                                          .armedWhen = !(bladeSpent && flag::chainCut),
                                          .then = flag::clampTakenBack,
                                          .afterwards = startAgainWhenBare});
}

}  // namespace

void addWindowPages(Library& library) {
    // The window itself: to see page 2 or page 10 is to have its clue.
    library.add("dfsddsSymbol1_172", Rest{.at = 2, .then = flag::tagRead},
                Rest{.at = 10, .then = flag::scrollRead});

    // Page 3: the card case.
    library.add("Symbol28copy_174", Door{.opened = flag::cardCaseOpen});

    addSawPage(library);

    // Page 5: the die opens the dice box.
    library.add("Symbol33copy2_191", Target{.hint = page::die, .done = flag::diceBoxOpen, .result = "b2"},
                Rest{.at = "b2", .then = flag::diceBoxOpen}, findIn(item::diceBox, "b2", item::magnet));

    // Page 6: the slide viewer.
    library.add("Symbol181_194", Puzzle<SlideRow>{});

    // Page 7: the tin.
    library.add("Symbol66copy_201", Door{.opened = flag::tinOpen}, findIn(item::tin, "b2", item::hose));

    // Page 8: the pocket watch.
    library.add("Symbol56_205", Door{.opened = flag::pocketWatchOpen});

    // Page 9: the cutters open the wired tin, and its picture in the inventory opens with it.
    library.add("Symbol55copy4_207", Target{.hint = page::wireCutters, .done = flag::wiredTinOpen},
                Animation{.first = flag::wiredTinOpen, .last = showOnItem},
                findIn(item::wiredTin, "b3", item::viceBar));
    // The tin's own picture: bound, then open on the bar once the wire is cut.
    library.add("WiredTinItem", StateView{{flag::wiredTinOpen}});

    // Page 11: the screwdriver opens the watch case.
    library.add("Symbol50copy4_210", Target{.hint = page::watchScrew, .done = flag::watchCaseOpen},
                Animation{.first = flag::watchCaseOpen}, findIn(item::watchCase, "b3", item::crescentKey));
}

}  // namespace tarsel
