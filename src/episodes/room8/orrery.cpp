// The orrery box: three shutters, each over a cradle that takes a brass planet. A planet behind an open
// shutter is spun once with a tap, and the card above it flips to show how to press the winch's buttons.

#include "episodes/room8/clips.h"
#include "episodes/room8/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"

namespace tarsel::room8 {
namespace {

Flag shutterOpen(int k) {
    return flag::firstShutterOpen + (k - 1);
}
Flag planetSpun(int k) {
    return flag::firstPlanetSpun + (k - 1);
}
Flag planetSet(int k) {
    return flag::firstPlanetSet + (k - 1);
}

void spin(Scene& box, int k) {
    Clip& planet = box.child("w", k);
    planet.disarm();
    box.child("l", k).gotoAndStop(2);  // The card's frame 2 notes the spin.
    box.tweenBlocking(planet, {.rotation = planet.pose.rotation + 360, .over = 300ms});
}

/// `BoxOpenFun`: shows the planets that are in, and lets those behind an open shutter be spun once.
/// It never disarms; arming again keeps one handler.
void BoxOpenFun(Scene& box) {
    for (int k = 1; k <= shutters; ++k) {
        Clip& planet = box.child("w", k);
        planet.visible = box.has(planetSet(k));
        if (planet.visible && box.has(shutterOpen(k) && !planetSpun(k))) {
            planet.arm([&box, k] { spin(box, k); });
        }
    }
}

void waitForPlanets(Scene& box) {
    if (box.has(allOf(flag::firstPlanetSet, shutters))) {
        box.child("HintClip").visible = false;
    } else {
        box.state.Frm = page::planets.number;
        box.child("mc").arm([&box] { box.game.itemUse.request(box.clip); });
    }
    BoxOpenFun(box);
}

}  // namespace

void addOrrery(Library& library) {
    library.add("Symbol24copy6_295", Rest{.at = "b1", .then = waitForPlanets},
                OnPartPlaced{.then = BoxOpenFun});

    constexpr std::string_view shutterClasses[]{"Symbol515_301", "Symbol516_303", "Symbol517_304"};
    constexpr std::string_view cardClasses[]{"Symbol519_296", "Symbol520_297", "Symbol521_298"};
    constexpr std::string_view cradleClasses[]{"PlanetInCradle1", "PlanetInCradle2", "PlanetInCradle3"};
    constexpr std::string_view shutterViews[]{"OrreryShutterView1", "OrreryShutterView2",
                                              "OrreryShutterView3"};
    constexpr std::string_view cardViews[]{"OrreryCardView1", "OrreryCardView2", "OrreryCardView3"};
    for (int k = 1; k <= shutters; ++k) {
        library.add(shutterClasses[k - 1],
                    Door{.opened = shutterOpen(k),
                         .then = [](Scene& shutter) { BoxOpenFun(Scene::of(*shutter.clip.parent())); },
                         .opensTo = 2});
        library.add(cardClasses[k - 1], Skip{.when = planetSpun(k), .to = 2},
                    Rest{.at = 2, .then = planetSpun(k)});
        // What the room view shows of the cradles, their shutters and their cards.
        library.add(cradleClasses[k - 1], FlagView{{planetSet(k)}});
        library.add(shutterViews[k - 1], FlagView{{shutterOpen(k)}});
        library.add(cardViews[k - 1], FlagView{{planetSpun(k)}});
    }
}

}  // namespace tarsel::room8
