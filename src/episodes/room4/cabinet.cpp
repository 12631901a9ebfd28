// The tall cabinet: behind its door the geared safe, which takes the cog and the hand wheel and holds the
// punched card; behind a flap the time switch, which cuts the magnet's current at 10:35.

#include "episodes/room4/clips.h"
#include "episodes/room4/numbers.h"
#include "episodes/room4/time_switch.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room4 {
namespace {

/// Shows a TimeSwitch: the wheels `c1` (hours) and `c2` (minutes), moved by the buttons `u1` .. `u4`.
class TimeSwitchView {
public:
    explicit TimeSwitchView(Scene& scene) : scene_(scene) {
        // The buttons answer a press without the hand cursor.
        for (int k = 1; k <= 4; ++k) {
            Clip& button = scene.child("u", k);
            button.arm([this, k] { press(static_cast<TimeSwitch::Press>(k - 1)); });
            button.handCursor = false;
        }
    }

private:
    void press(TimeSwitch::Press press) {
        clock_.press(press);
        scene_.child("c1").gotoAndStop(clock_.hour());
        scene_.child("c2").gotoAndStop(clock_.minute());
        if (!clock_.atThrowTime() || !scene_.has(flag::trayEtched)) return;
        for (int k = 1; k <= 4; ++k) scene_.child("u", k).disarm();
        Latch{.solved = flag::magnetOff, .opensTo = "b3"}.open(scene_);
    }

    Scene& scene_;
    TimeSwitch clock_;
};

/// The cabinet door's first opening unlocks the safe, which can then be opened without leaving the cabinet.
void unlockSafe(Scene& door) {
    if (door.has(flag::cabinetOpen)) {
        if (door.has(flag::wheelFitted)) door.clip.gotoAndStop(3);
        return;
    }
    door.set(flag::cabinetOpen);
    door.state.ICompleteArr[inner::safe] = false;
    door.pause(lockDelay, [&door] { door.game.closeUps.IZoomCallFun(); });
}

}  // namespace

void addCabinet(Library& library) {
    const Effect noHintButton = showHintButton(never());
    library.add("Symbol10copy5_316", Holder{inner::safe, inner::timeSwitch},
                Rest{.at = 2, .then = noHintButton});

    library.add("Symbol292_323", Door{.openWhen = flag::cabinetOpen, .opensTo = 2},
                Rest{.at = 2, .then = unlockSafe}, Skip{.at = 3, .when = flag::safeOpen, .to = 4},
                Rest{.at = 4, .then = show("object55", !item::punchedCard)});

    library.add(
        "Symbol17copy3_322", Rest{.at = 1, .then = noHintButton},
        Rest{.at = "b1", .then = showHintButton({})},
        Target{.hint = page::cog, .done = flag::cogFitted, .result = "b2"},
        Rest{.at = "b2", .then = {showHintButton({}), flag::cogFitted}},
        Target{.at = "b2", .hint = page::handWheel, .done = flag::wheelFitted, .result = "b3"},
        Rest{.at = "b3", .then = {flag::wheelFitted, noHintButton}},
        Door{.at = "b3", .openWhen = flag::safeOpen, .opensTo = playFrom("b4"), .result = "b5"},
        Animation{.from = "b4", .to = "b5", .first = flag::safeOpen},
        Pickup{
            .at = "b5", .item = item::punchedCard, .then = {finish(inner::safe), finish(hotspot::cabinet)}});

    library.add("Symbol18copy2_328", Door{.at = 2, .opened = flag::switchFlapOpen, .opensTo = "b2"},
                Skip{.at = "b2", .when = flag::magnetOff, .to = "b3"}, Puzzle<TimeSwitchView>{.at = "b2"});

    library.add("Symbol330_318",
                FlagView{{flag::cabinetOpen, flag::cogFitted, flag::wheelFitted, flag::safeOpen}},
                Rest{.at = 5, .then = show("object55", !item::punchedCard)});
    library.add("dfds_317", FlagView{{flag::switchFlapOpen, flag::magnetOff}});
}

}  // namespace tarsel::room4
