// The chart desk: the cupboard below holds the watch case; on top lie a needle, the two papers whose
// tracing shows the compass settings, and the sketchbook of the balloon.

#include "episodes/room8/clips.h"
#include "episodes/room8/numbers.h"
#include "runtime/kinds.h"

namespace tarsel::room8 {
namespace {

constexpr double slideApart = 100;
constexpr Time slideTime = 500ms;
constexpr Time slideWait = 501ms;

/// The papers slide apart, the lower one comes on top, and they slide back: the inked needles of the
/// tracing then lie in the chart's rings.
void swapPapers(Scene& scene) {
    Clip& first = scene.child("p1");
    Clip& second = scene.child("p2");
    first.disarm();
    second.disarm();
    const double home1 = first.pose.position.x;
    const double home2 = second.pose.position.x;
    scene.inputOff();
    first.tween({.x = home1 + slideApart, .over = slideTime});
    second.tween({.x = home2 - slideApart, .over = slideTime});
    scene.after(slideWait, [&scene, &first, &second, home1, home2] {
        const int index1 = first.index();
        const int index2 = second.index();
        first.setIndex(index2);
        second.setIndex(index1);
        first.tween({.x = home1, .over = slideTime});
        second.tween({.x = home2, .over = slideTime});
        scene.after(slideWait, [&scene] {
            scene.inputOn();
            scene.set(flag::papersSwapped);
            scene.clip.gotoAndStop(2);
        });
    });
}

void armPapers(Scene& scene) {
    for (const std::string_view paper : {"p1", "p2"}) scene.child(paper).arm([&scene] { swapPapers(scene); });
}

}  // namespace

void addChartDesk(Library& library) {
    const Effect retireWhenSpent =
        when(needle::onDesk && item::watchCase && flag::compassesSet, finish(hotspot::chartDesk));
    // The cupboard opens while the watch case is in it, and stays shut once it has been taken.
    library.add(
        "Symbol19copy4_250",
        Button{.child = "door", .armedWhen = !Condition{item::watchCase}, .once = true, .then = stopAt(2)},
        Pickup{.at = 2, .item = item::watchCase, .then = retireWhenSpent});
    library.add("Symbol506_254", PartPickup{.parts = {needle::onDesk}, .then = retireWhenSpent});
    library.add("Symbol505_251", Skip{.when = flag::papersSwapped, .to = 2},
                Rest{.at = 1, .then = armPapers});
    // What the room view shows of the desk's top.
    library.add("NeedleOnDesk", FlagView{{needle::onDesk}});
    library.add("PapersOnDesk", FlagView{{flag::papersSwapped}});

    // The sketchbook: its cover, the clasp and two pages turn by these.
    library.add("Symbol495copy_248", Button{.child = "RBtn", .then = sendParent(stopAt("b1"))});
    library.add("Symbol495_244", Button{.child = "RBtn", .then = sendParent(stopAt("b4"))});
    library.add(
        "Symbol3copy_258",
        Button{.child = "Down_btn", .event = Pointer::Press, .once = true, .then = sendParent(stopAt(1))});
}

}  // namespace tarsel::room8
