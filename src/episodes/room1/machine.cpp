// The wall machine: six gears, then six buttons that each light a lamp.

#include "episodes/room1/clips.h"
#include "episodes/room1/numbers.h"
#include "runtime/kinds.h"

namespace tarsel::room1 {
namespace {

constexpr int axles = 6;

void armButtons(Scene& machine) {
    for (int k = 1; k <= axles; ++k) {
        const Flag lit = flag::firstLampLit + (k - 1);
        if (machine.has(lit)) continue;
        Clip& button = machine.child("p", k);
        button.arm([&machine, &button, lit] {
            button.disarm();
            machine.set(lit);
            button.gotoAndPlay(2);
        });
    }
}

/// A button has gone all the way in: its lamp lights, and with the last one the machine runs.
void CheckFun(Scene& button) {
    Scene& machine = Scene::of(*button.clip.parent());
    for (int k = 1; k <= axles; ++k)
        machine.child("l", k).visible = machine.has(flag::firstLampLit + (k - 1));
    if (!machine.has(allOf(flag::firstLampLit, axles))) return;
    for (int k = 1; k <= axles; ++k) machine.child("p", k).gotoAndStop(1);
    machine.run({flag::machineRan, stopAt("b3")});
}

}  // namespace

void addMachine(Library& library) {
    library.add("Symbol23_116", Target{.hint = page::gears, .done = flag::gearsPlaced, .result = "b2"},
                PlacedParts{.at = "b1", .prefix = "w", .first = flag::firstGearPlaced, .count = axles},
                Skip{.at = "b2", .when = flag::machineRan, .to = "b3"},
                PlacedParts{.at = "b2", .prefix = "l", .first = flag::firstLampLit, .count = axles},
                Rest{.at = "b2", .then = armButtons});
    library.add("Symbol24_115", Animation{.from = 2, .to = finalFrame, .last = CheckFun});
    library.add("Symbol142_108", PlacedParts{.prefix = "w", .first = flag::firstGearPlaced, .count = axles},
                PlacedParts{.prefix = "l", .first = flag::firstLampLit, .count = axles});
    library.add("MachineHubs", FlagView{{flag::machineRan}});
}

}  // namespace tarsel::room1
