// The exit door: the crown fits its lock plate, which then shows the key pad. The right six keys swing the
// door open, and the episode ends.

#include "episodes/room3/clips.h"
#include "episodes/room3/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room3 {
namespace {

constexpr Frame keysShown = 76;
constexpr Frame doorSwings = 3;
constexpr Frame doorOpen = 82;

/// The door swings open, which takes the lock plate with it: nothing may still name it.
void swingDoorOpen(Scene& scene) {
    StateStore& state = scene.state;
    state.IZoomClip.reset();
    state.IMClip.reset();
    state.TopCount1 = 0;
    state.idNum1 = 0;
    scene.game.hotspot(hotspot::exitDoor).gotoAndPlay(doorSwings);
}

}  // namespace

void addExitDoor(Library& library) {
    library.add("Symbol79_291", Skip{.at = 1, .when = flag::keysEntered, .to = "s1"},
                Holder{.first = inner::keyPad, .last = inner::keyPad, .reopens = false},
                Passing{.at = doorSwings, .then = inputOff()},
                Rest{.at = doorOpen, .then = [](Scene& scene) { scene.game.endEpisode(); }});

    library.add("Symbol48_300", Skip{.at = "b1", .when = flag::keysEntered, .to = "b3"},
                Skip{.at = "b1", .when = flag::crownFitted, .to = playFrom("b2")}, Target{.at = "b1"},
                Animation{.from = "b2", .to = keysShown, .first = flag::crownFitted},
                KeyLock{.at = keysShown,
                        .firstKey = 0,
                        .lastKey = 9,
                        .CrctArr = {8, 0, 3, 9, 1, 6},
                        .latch = {.solved = flag::keysEntered,
                                  .then = {finish(hotspot::exitDoor), finish(inner::keyPad), reach(next)},
                                  .afterwards = swingDoorOpen,
                                  .result = "b3"}});

    // A way on to the next room, once the door is open.
    library.add("Symbol580_298", Skip{.at = 1, .when = flag::keysEntered, .to = 2},
                Button{.at = 2, .child = "door", .once = true, .then = [](Scene& scene) {
                           scene.game.leaveFor(next);
                       }});
    library.add("Symbol565_292", FlagView{{flag::keysEntered}});
}

}  // namespace tarsel::room3
