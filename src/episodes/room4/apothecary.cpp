// The apothecary's cupboard: a dial hatch set by the molecule chart, and the rack of vials to be sorted.

#include "episodes/room4/clips.h"
#include "episodes/room4/numbers.h"
#include "episodes/room4/vial_rack.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room4 {
namespace {

/// Shows a VialRack: cells `hit1` .. `hit14`, each with a vial `s1` .. `s10` placed on it or none. A tap
/// on a vial picks it up; a tap on a free cell along its groove slides it there.
class VialView {
public:
    explicit VialView(Scene& scene)
        : scene_(scene),
          skip_(scene, SkipButton::Offered::AfterFailedChecks, [this] { solve(); }),
          rack_(VialRack::dealt([&scene] { return scene.random(); })) {
        for (int vial = 1; vial <= VialRack::vialCount; ++vial) {
            vialClip(vial).pose.position = cell(rack_.cellOf(vial)).pose.position;
        }
        for (int k = 1; k <= VialRack::cellCount; ++k) cell(k).arm([this, k] { tapped(k); });
    }

private:
    static constexpr Time slideTime = 500ms;
    static constexpr Glow selectionGlow{.blur = 3, .strength = 5};

    Clip& cell(int k) const { return scene_.child("hit", k); }
    Clip& vialClip(int vial) const { return scene_.child("s", vial); }

    void tapped(int k) {
        if (from_ == 0) {
            if (rack_.vialOn(k) == 0) return;
            from_ = k;
            vialClip(rack_.vialOn(k)).glow = selectionGlow;
            return;
        }
        const int from = std::exchange(from_, 0);
        Clip& vial = vialClip(rack_.vialOn(from));
        if (!rack_.canMove(from, k)) {
            vial.glow.reset();
            return;
        }
        rack_.move(from, k);
        cell(k).glow = selectionGlow;
        scene_.tweenBlocking(vial, {.to = cell(k).pose.position, .over = slideTime, .then = [this, &vial, k] {
                                        settle(vial, cell(k));
                                    }});
    }

    void settle(Clip& vial, Clip& destination) {
        vial.glow.reset();
        destination.glow.reset();
        if (rack_.solved()) return solve();
        skip_.checkFailed();
    }

    void solve() {
        skip_.disarm();
        for (int k = 1; k <= VialRack::cellCount; ++k) cell(k).disarm();
        Latch{.solved = flag::vialsSorted, .opensTo = "b2", .afterwards = release(inner::vials)}.open(scene_);
    }

    Scene& scene_;
    SkipButton skip_;
    VialRack rack_;
    int from_ = 0;  ///< The cell of the vial picked up, or 0.
};

}  // namespace

void addApothecary(Library& library) {
    const Effect finishWhenBare = when(item::crucible && item::funnel, finish(hotspot::apothecary));
    library.add("Symbol8copy5_283", Holder{inner::dialHatch, inner::vials});
    // The room view: each door opened, then its bay emptied.
    library.add("Symbol259_284", FlagView{{flag::hatchOpen, item::crucible}});
    library.add("Symbol260_285", FlagView{{flag::vialsSorted, item::funnel}});

    library.add("Symbol27copy_287", Skip{.when = flag::hatchOpen, .to = "b2"},
                DialLock{.at = 2,
                         .frameArr = {8, 9, 6, 10},
                         .latch = {.clue = flag::chartSeen,
                                   .solved = flag::hatchOpen,
                                   .then = finish(hotspot::moleculeChart),
                                   .opensTo = "b2",
                                   .afterwards = release(inner::dialHatch)}},
                Pickup{.at = "b2", .item = item::crucible, .then = finishWhenBare});
    library.add("Symbol29copy6_290", Skip{.when = flag::vialsSorted, .to = "b2"},
                Skip{.at = 2, .when = flag::vialsSorted, .to = "b2"}, Puzzle<VialView>{.at = 2},
                Pickup{.at = "b2", .item = item::funnel, .then = finishWhenBare});
}

}  // namespace tarsel::room4
