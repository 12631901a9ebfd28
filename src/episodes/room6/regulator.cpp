// The regulator, a big clock movement, worked through in fifteen stops: its back plate comes off and
// goes back on round the cog, its screws are tightened so that it runs, and the hatch that its running
// bares gives the two bolts. Each stop moves on at once once its work is done.

#include "episodes/room6/clips.h"
#include "episodes/room6/numbers.h"
#include "runtime/kinds.h"

namespace tarsel::room6 {
namespace {

Condition allScrewsTaken() {
    Condition all = part::screw(1);
    for (int k = 2; k <= screwCount; ++k) all = all && part::screw(k);
    return all;
}

/// The six loose studs over the hatch, tapped away one by one.
void armStuds(Scene& scene) {
    for (int k = 1; k <= studCount; ++k) {
        Clip& stud = scene.child("s", k);
        const Flag off = flag::firstStudOff + (k - 1);
        stud.visible = !scene.has(off);
        if (!stud.visible) continue;
        stud.arm([&scene, &stud, off] {
            stud.disarm();
            stud.visible = false;
            scene.set(off);
            if (scene.has(allOf(flag::firstStudOff, studCount))) scene.run({flag::studsOff, stopAt("b14")});
        });
    }
}

}  // namespace

void addRegulator(Library& library) {
    std::vector<Part> screws;
    for (int k = 1; k <= screwCount; ++k) screws.push_back(part::screw(k));
    const Condition bothBolts = part::firstBolt && part::secondBolt;

    library.add(
        "Symbol40copy2_284",
        // The screwdriver takes the back plate's screws out.
        Target{.at = "b1", .hint = page::screwdriver, .done = flag::backUnscrewed, .result = "b3"},
        Animation{.from = "b2", .to = "b3", .first = flag::backUnscrewed},
        Skip{.at = "b3", .when = allScrewsTaken(), .to = "b4"},
        PartPickup{.at = "b3", .parts = screws, .afterwards = when(allScrewsTaken(), stopAt("b4"))},
        Skip{.at = "b4", .when = item::backPlate, .to = "b5"},
        Pickup{.at = "b4", .item = item::backPlate, .afterwards = stopAt("b5")},
        Skip{.at = "b5", .when = item::pocketWatch && item::shutterHandle, .to = "b6"},
        Pickup{.at = "b5", .item = item::pocketWatch, .afterwards = when(item::shutterHandle, stopAt("b6"))},
        Pickup{.at = "b5", .item = item::shutterHandle, .afterwards = when(item::pocketWatch, stopAt("b6"))},
        // Cog, plate and screws go back in the order of the wall chart.
        Target{.at = "b6", .hint = page::cog, .done = flag::cogFitted, .result = "b7"},
        Rest{.at = "b7", .then = flag::cogFitted},
        Target{.at = "b7", .hint = page::backPlate, .done = flag::plateFitted, .result = "b8"},
        Rest{.at = "b8", .then = flag::plateFitted},
        Target{.at = "b8", .hint = page::screws, .done = flag::screwsIn, .result = "b9"},
        PlacedParts{.at = "b8", .prefix = "l", .first = flag::firstScrewIn, .count = screwCount},
        // Tightened, the movement runs and bares a hatch; the screwdriver then loosens its studs.
        Target{.at = "b9", .hint = page::screwdriver, .done = flag::movementRuns, .result = "b11"},
        Animation{.from = "b10", .to = "b11", .first = flag::movementRuns},
        Target{.at = "b11", .hint = page::screwdriver, .done = flag::studsLoosened, .result = "b13"},
        Animation{.from = "b12", .to = "b13", .first = flag::studsLoosened},
        Skip{.at = "b13", .when = flag::studsOff, .to = "b14"}, Rest{.at = "b13", .then = armStuds},
        Door{.at = "b14", .opened = flag::hatchOpen, .opensTo = "b15"},
        PartPickup{.at = "b15",
                   .parts = {part::firstBolt, part::secondBolt},
                   .then = when(bothBolts, finish(hotspot::regulator))});
}

}  // namespace tarsel::room6
