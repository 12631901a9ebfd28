// The great door's lock, in four stages on one clip: the iron key, the rusty bolt, the key bit on its
// rail with the four lamps, and the dial of the three clocks. Its small view shows how far it has got,
// and holds the ending.

#include "episodes/room2/clips.h"
#include "episodes/room2/key_bit_rail.h"
#include "episodes/room2/numbers.h"
#include "episodes/room2/rusty_bolt.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room2 {
namespace {

constexpr Time boltHomeDelay = 500ms;
constexpr Time bitMoveTime = 300ms;

/// Shows a RustyBolt: a pull on the knob `DragMc` drags it while the pointer moves over the lock.
class BoltView {
public:
    explicit BoltView(Scene& scene) : scene_(scene), knob_(scene.child("DragMc")) {
        knob_.pose.position.x = bolt_.x;
        knob_.arm([this] { DragMcDownFun(); }, Pointer::Press);
    }

private:
    void DragMcDownFun() {
        if (pressed_) return;
        pressed_ = true;
        scene_.clip.on(Pointer::Move, "DragMcMoveFun", [this] { DragMcMoveFun(); });
        scene_.clip.on(Pointer::Release, "DragMcUpFun", [this] { RemoveFun(); });
    }

    void DragMcMoveFun() {
        if (!pressed_) return;
        bolt_.follow(scene_.clip.pointer().x);
        knob_.pose.position.x = bolt_.x;
        if (!bolt_.drawn()) return;
        RemoveFun();
        knob_.disarm();
        Latch{.solved = flag::boltDrawn, .delay = boltHomeDelay, .opensTo = "b3"}.open(scene_);
    }

    void RemoveFun() {
        pressed_ = false;
        scene_.clip.off(Pointer::Move, "DragMcMoveFun");
        scene_.clip.off(Pointer::Release, "DragMcUpFun");
    }

    Scene& scene_;
    Clip& knob_;
    RustyBolt bolt_;
    bool pressed_ = false;
};

/// Shows a KeyBitRail: the bit `BlockClip`, the lamps `l1` .. `l4` and the buttons that drive the bit.
class KeyBitView {
public:
    explicit KeyBitView(Scene& scene) : scene_(scene), bit_(scene.child("BlockClip")) {
        bit_.pose.position.x = KeyBitRail::xOf(rail_.stop());
        bit_.gotoAndStop(rail_.pose());
        scene.child("LeftBtn").arm([this] { move(rail_.left()); });
        scene.child("RightBtn").arm([this] { move(rail_.right()); });
        scene.child("RotateBtn").arm([this] {
            rail_.rotate();
            bit_.gotoAndStop(rail_.pose());
            settle();
        });
        showLamps();
    }

private:
    void move(bool moved) {
        if (!moved) return;
        const double x = KeyBitRail::xOf(rail_.stop());
        scene_.tweenBlocking(bit_, {.x = x, .over = bitMoveTime, .then = [this] { settle(); }});
    }

    void showLamps() const {
        for (int lamp = 1; lamp <= KeyBitRail::lamps; ++lamp) {
            scene_.child("l", lamp).gotoAndStop(rail_.lit(lamp) ? 2 : 1);
        }
    }

    void settle() {
        showLamps();
        if (!rail_.solved()) return;
        for (const std::string_view button : {"LeftBtn", "RightBtn", "RotateBtn"})
            scene_.child(button).disarm();
        Latch{.solved = flag::lampsLit, .opensTo = "b4"}.open(scene_);
    }

    Scene& scene_;
    Clip& bit_;
    KeyBitRail rail_;
};

/// The holder of the great door's inner close-ups: `mc9` lies in its `ClipMc`.
Clip& holderOf(Scene& stageView) {
    return *stageView.clip.parent()->parent()->parent();
}

}  // namespace

void addDoorLock(Library& library) {
    library.add("Symbol40_245",
                Target{.at = "b1", .hint = page::ironKey, .done = flag::ironKeyTurned, .result = "b2"},
                Skip{.at = "b2", .when = flag::boltDrawn, .to = "b3"}, Puzzle<BoltView>{.at = "b2"},
                Skip{.at = "b3", .when = flag::lampsLit, .to = "b4"}, Puzzle<KeyBitView>{.at = "b3"},
                DialLock{.at = "b4",
                         .frameArr = {10, 6, 9},
                         .latch = {.clue = flag::paintingSeen,
                                   .solved = flag::doorUnlocked,
                                   .then = {finish(inner::painting), finish(hotspot::greatDoor)},
                                   // The ending, in the small view, turns input on again.
                                   .afterwards = {closeInner(), inputOff()}}});

    library.add("Symbol161_243", Skip{.at = 1, .when = flag::doorUnlocked, .to = 2},
                Skip{.at = 1, .when = flag::ironKeyTurned, .to = 3},
                Rest{.at = 2, .then = [](Scene& scene) { holderOf(scene).child("DBtn").visible = false; }},
                Skip{.at = 3, .when = flag::boltDrawn, .to = 4},
                Skip{.at = 4, .when = flag::lampsLit, .to = 5}, Rest{.at = 5});

    // The lock plate as the room shows it on the door: the key turned, the bolt drawn, the lamps lit.
    library.add("DoorLockView", FlagView{{flag::ironKeyTurned, flag::boltDrawn, flag::lampsLit}});
    library.add("Symbol299_218", Ending{.startsWhen = flag::doorUnlocked});
    library.add("Symbol567_244", Ending{.startsWhen = flag::doorUnlocked});
}

}  // namespace tarsel::room2
