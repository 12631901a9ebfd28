// The carillon: its tune strikes the six bells in an order, and the player strikes them again.

#include "episodes/room5/clips.h"
#include "episodes/room5/numbers.h"
#include "episodes/room5/peal.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room5 {
namespace {

/// The tune's last frame with its chalk counts on the beam; on the next it is gone.
constexpr int tuneChalked = 88;

/// Shows a Peal: bells `c1` .. `c6` and lamps `l1` .. `l3`. The tune `TxtMcClip` plays on each visit,
/// and then `marks` keeps the hammer's chalk counts in view until the close-up closes.
class CarillonView {
public:
    explicit CarillonView(Scene& scene) : scene_(scene) {
        for (int bell = 1; bell <= Peal::bellCount; ++bell) {
            Clip& struck = scene.child("c", bell);
            struck.arm([this, bell] { strike(bell); });
            struck.handCursor = false;  // A bell answers a strike without the hand cursor.
        }
        Clip& tune = scene.child("TxtMcClip");
        tune.onFrame(tuneChalked, [this] { scene_.child("marks").gotoAndStop(2); });
        // It holds input off from its first moving frame to its end, so no bell is struck meanwhile.
        tune.gotoAndPlay(2);
    }

private:
    void strike(int bell) {
        Clip& struck = scene_.child("c", bell);
        if (struck.frameCount() > 1) struck.gotoAndPlay(2);
        peal_.strike(bell);
        for (int k = 1; k <= Peal::lampCount; ++k) {
            scene_.child("l", k).gotoAndStop(static_cast<int>(peal_.lamp(k)));
        }
        if (!peal_.rung()) return;
        for (int other = 1; other <= Peal::bellCount; ++other) scene_.child("c", other).disarm();
        Latch{.solved = flag::tuneRepeated, .opensTo = stopAt(2)}.open(scene_);
    }

    Scene& scene_;
    Peal peal_;
};

}  // namespace

void addCarillon(Library& library) {
    library.add("Symbol19copy3_236", Skip{.when = flag::tuneRepeated, .to = 2}, Puzzle<CarillonView>{},
                Rest{.at = 2});
    // The tune, and any other animation that holds input off while it plays.
    library.add("Symbol12copy14_252", Animation{.from = 2, .to = finalFrame, .last = stopAt(1)});
    // In the room, the box of bell ropes until the tune is struck back; then the ropes and their pulls.
    library.add("CarillonRopesView", FlagView{{flag::tuneRepeated}});
}

}  // namespace tarsel::room5
