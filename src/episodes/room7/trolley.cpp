// The trolley over the inspection pit: oiled, it can be pushed up its rails, and the hatch that it
// hid in the pit's wall holds the lamp panel's clue.

#include "episodes/room7/clips.h"
#include "episodes/room7/numbers.h"
#include "episodes/room7/slider.h"
#include "runtime/kinds.h"

namespace tarsel::room7 {
namespace {

/// Lets `DragMc` be pushed along a Slider. The view hears the moves and the release over itself only.
class TrolleyView {
public:
    explicit TrolleyView(Scene& scene) : scene_(scene), trolley_(scene.child("DragMc")) {
        slider_ = {
            .x = trolley_.pose.position.x, .y = trolley_.pose.position.y, .scale = trolley_.pose.scaleX};
        trolley_.arm([this] { DragMcDownFun(); }, Pointer::Press);
    }

private:
    static constexpr Time settle = 500ms;

    void DragMcDownFun() {
        if (DragMcPressed) return;
        DragMcPressed = true;
        scene_.clip.on(Pointer::Move, "DragMcMoveFun", [this] { DragMcMoveFun(); });
        scene_.clip.on(Pointer::Release, "DragMcUpFun", [this] { RemoveFun(); });
    }

    void DragMcMoveFun() {
        if (!DragMcPressed) return;
        DragMcMoved = true;
        slider_.step(scene_.clip.pointer().x);
        trolley_.pose.position = {slider_.x, slider_.y};
        trolley_.pose.scaleX = trolley_.pose.scaleY = slider_.scale;
        if (!slider_.atEnd()) return;
        RemoveFun();
        scene_.set(flag::trolleyPushed);
        trolley_.disarm();
        scene_.pause(settle, [this] { scene_.clip.gotoAndStop("b5"); });
    }

    void RemoveFun() {
        DragMcPressed = DragMcMoved = false;
        scene_.clip.off(Pointer::Move, "DragMcMoveFun");
        scene_.clip.off(Pointer::Release, "DragMcUpFun");
    }

    Scene& scene_;
    Clip& trolley_;
    Slider slider_;
    bool DragMcPressed = false;
    bool DragMcMoved = false;
};

Button pageTurn(Frame to) {
    return Button{.child = "RBtn", .once = true, .then = sendParent(stopAt(to))};
}

}  // namespace

void addTrolley(Library& library) {
    library.add("Symbol14copy5_296",
                Target{.at = "b1", .hint = page::oilCan, .done = flag::wheelsOiled, .result = "b4"},
                Animation{.from = "b2", .to = 11, .first = flag::wheelsOiled},
                Skip{.at = 11, .when = flag::trolleyPushed, .to = "b6"},
                Skip{.at = "b4", .when = flag::trolleyPushed, .to = "b6"}, Puzzle<TrolleyView>{.at = "b4"},
                Rest{.at = "b5"}, Door{.at = "b6", .opened = flag::hatchOpen, .opensTo = "b7"},
                Rest{.at = "b7"});
    library.add("Symbol353_299", pageTurn("b4"));
    library.add("Symbol353copy2_302", pageTurn("b6"));
    library.add("Symbol356_295", FlagView{{flag::wheelsOiled, flag::trolleyPushed, flag::hatchOpen}});
}

}  // namespace tarsel::room7
