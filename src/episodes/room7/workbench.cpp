// The workbench: two dial boxes and the crate yard, each of which gives one item.

#include "episodes/room7/clips.h"
#include "episodes/room7/crate_yard.h"
#include "episodes/room7/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room7 {
namespace {

// Shared by all three pickups, since the items can be taken in any order and any of them may be
// the last.
const Effect finishWhenBare = when(item::oilCan && item::fuse && item::handwheel, finish(hotspot::workbench));

// Climbs two parents with no null check, so the yard's clip must sit at least two levels deep,
// with `DBtn` on the upper one.
Clip& backButtonOfBench(Scene& yard) {
    return yard.clip.parent()->parent()->child("DBtn");
}

/// Shows a CrateYard: crates `c1` .. `c8` on the cell markers `h1` .. `h54`.
class CrateYardView {
public:
    // The back button is hidden while the puzzle is up. The rests of `addCrateYard` at 1 and "b2"
    // show it again.
    explicit CrateYardView(Scene& scene) : scene_(scene) {
        backButtonOfBench(scene).visible = false;
        for (int k = 1; k <= CrateYard::crateCount; ++k) {
            Clip& crate = scene.child("c", k);
            // Keeps the crate's place in the stacking order before `roll` raises it, so that
            // TweenEndFun and VisibleFun can put it back.
            crate.setValue("ind", crate.index());
            crate.pose.position = marker(yard_.crate(k).cell).pose.position;
            crate.arm([this, k] { MouseDownFun(k); }, Pointer::Press);
        }
    }

    /// Hides the crates: on leaving the yard, and once it is solved.
    void VisibleFun() {
        for (int k = 1; k <= CrateYard::crateCount; ++k) {
            Clip& crate = scene_.child("c", k);
            crate.setIndex(crate.value("ind"));
            crate.visible = false;
        }
    }

    /// The yard is being left unsolved.
    void leave() {
        // The tick handler goes first, or a drag still under way could roll a crate that has just
        // been hidden.
        stopListening();
        VisibleFun();
    }

private:
    using Way = CrateYard::Way;

    static constexpr Time rollTime = 500ms;

    Clip& marker(CrateYard::Cell cell) const {
        // Markers are numbered from 1, row by row: row 1, column 3 is `h3`, and row 2 begins at
        // `h` plus columns + 1.
        return scene_.child("h", CrateYard::columns * (cell.row - 1) + cell.column);
    }

    void MouseDownFun(int k) {
        DownClip = k;
        DownClipPressed = true;
        press_ = scene_.clip.pointer();
        scene_.clip.onTick("MouseMoveFun", [this] { MouseMoveFun(); });
        scene_.clip.on(Pointer::Release, "MouseUpFun", [this] { MouseUpFun(); });
    }

    // Runs on each tick of a press until the swipe can be read. Reading it ends the ticks, even
    // when it gives no way, so one press rolls a crate once at most.
    void MouseMoveFun() {
        // The test for 0 must stay ahead of the lookup, as crates count from 1. A sunk crate is
        // still armed but does not move.
        if (!DownClipPressed || DownClip == 0 || yard_.crate(DownClip).sunk) return;
        const Point pointer = scene_.clip.pointer();
        const Point crate = scene_.child("c", DownClip).pose.position;
        const auto swipe = CrateYard::read(press_.x, press_.y, pointer.x, pointer.y, crate.x, crate.y);
        if (!swipe.read) return;
        scene_.clip.offTick("MouseMoveFun");
        if (swipe.way) roll(DownClip, *swipe.way);
    }

    // A release before the swipe was read drops it. A roll already begun goes on, as its tween
    // does not look at `DownClipPressed`.
    void MouseUpFun() {
        DownClipPressed = false;
        stopListening();
    }

    void stopListening() {
        scene_.clip.offTick("MouseMoveFun");
        scene_.clip.off(Pointer::Release, "MouseUpFun");
    }

    // The model decides and the picture follows: with no target that way, neither changes.
    void roll(int k, Way way) {
        if (!yard_.target(k, way)) return;
        // Must come before the tween, which takes its goal from the crate's new cell. The other
        // way round, the crate would glide to where it already is.
        yard_.move(k, way);
        Clip& crate = scene_.child("c", k);
        crate.raise();
        scene_.tweenBlocking(crate, {.to = marker(yard_.crate(k).cell).pose.position,
                                     .over = rollTime,
                                     .then = [this, k] { TweenEndFun(k); }});
    }

    void TweenEndFun(int k) {
        Clip& crate = scene_.child("c", k);
        // A crate that sank shows its second frame and drops back to its first place in the stack.
        // One that did not sink stays raised until VisibleFun.
        if (yard_.crate(k).sunk) {
            crate.gotoAndStop(2);
            crate.setIndex(crate.value("ind"));
        }
        DownClip = 0;
        if (!yard_.solved()) return;
        // The crates are disarmed before the pause, so that no new press can start a roll while
        // the solved yard is still on show.
        for (int other = 1; other <= CrateYard::crateCount; ++other) scene_.child("c", other).disarm();
        scene_.pause(lockDelay, [this] {
            VisibleFun();
            scene_.clip.gotoAndStop("b2");
        });
    }

    Scene& scene_;
    CrateYard yard_;
    // Number of the pressed crate, from 1 to `crateCount`; 0 when there is none, as after a
    // finished roll.
    int DownClip = 0;
    bool DownClipPressed = false;
    Point press_;
};

void addDialBoxes(Library& library) {
    // Opens on 7, 6, 5, 3. Solving it retires the dashboard, but the boot and the car only if the
    // cabinet key has been taken as well.
    library.add(
        "Symbol23copy4_231", Skip{.when = flag::fourDialsSolved, .to = "b2"},
        DialLock{.at = 2,
                 .frameArr = {7, 6, 5, 3},
                 .latch = {.clue = flag::gaugesSeen && flag::badgeSeen,
                           .solved = flag::fourDialsSolved,
                           .then = {finish(inner::dashboard),
                                    when(item::cabinetKey, {finish(inner::boot), finish(hotspot::car)})},
                           .opensTo = "b2",
                           .afterwards = release(inner::fourDials)}},
        Pickup{.at = "b2", .item = item::fuse, .then = finishWhenBare});
    // Opens on 4, 9, 4, with a clue in two halves: the slide put in and the wheels seen. Solving
    // it retires the projector.
    library.add("Symbol41copy3_238", Skip{.when = flag::threeDialsSolved, .to = "b2"},
                DialLock{.at = 2,
                         .frameArr = {4, 9, 4},
                         .latch = {.clue = flag::slideIn && flag::wheelsSeen,
                                   .solved = flag::threeDialsSolved,
                                   .then = finish(hotspot::projector),
                                   .opensTo = "b2",
                                   .afterwards = release(inner::threeDials)}},
                Pickup{.at = "b2", .item = item::handwheel, .then = finishWhenBare});
}

void addCrateYard(Library& library) {
    const auto showBackButton = [](Scene& yard) { backButtonOfBench(yard).visible = true; };
    // The button comes back on each arrival at "b2", but the flag is set and the inner view
    // released only on the first, while `cratesParked` is still unset.
    library.add("Symbol20copy5_219", Skip{.when = flag::cratesParked, .to = "b2"},
                Rest{.at = 1, .then = showBackButton}, Puzzle<CrateYardView>{.at = 2},
                Rest{.at = "b2",
                     .then = {showBackButton, when(!Condition{flag::cratesParked},
                                                   {flag::cratesParked, release(inner::crateYard)})}},
                Pickup{.at = "b2", .item = item::oilCan, .then = finishWhenBare});
}

}  // namespace

void addWorkbench(Library& library) {
    library.add("Symbol5copy6_214", Holder{inner::fourDials, inner::threeDials});
    library.add("Symbol349_215", FlagView{{flag::cratesParked}});
    library.add("Symbol351_217", FlagView{{flag::fourDialsSolved}});
    library.add("Symbol350_216", FlagView{{flag::threeDialsSolved}});
    addDialBoxes(library);
    addCrateYard(library);
}

/// Leaving the crate yard unsolved ends the drag under way and clears the yard.
void leaveCrateYard(GameClip& game) {
    Clip* yard = game.state.IMClip.get();
    // The null test has to come first, as the other two read the clip. Any other close-up, or
    // another frame of this one, is left alone.
    if (!yard || yard->name() != "mc22" || yard->label() != "b1") return;
    if (auto* view = yard->attached<CrateYardView>()) view->leave();
}

}  // namespace tarsel::room7
