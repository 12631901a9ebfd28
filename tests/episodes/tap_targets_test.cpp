#include <map>
#include <set>
#include <sstream>

#include "episode_test.h"
#include "playtest/reach.h"
#include "timeline/hit_test.h"

namespace tarsel {
namespace {

constexpr double leastSide = 44;
/// Half of that square, which a round or a slanting target still fills, and a sliver does not.
constexpr double leastArea = leastSide * leastSide / 2;
constexpr Rect bannerStrip{320, 496, 320, 44};
/// A corner of a large object may lie out of reach, but no more of it than this.
constexpr double mostHidden = 0.1;
/// A target as large as this, such as the darkness, is a backdrop: it is meant to pass under everything.
constexpr double backdropArea = stageRect.w * stageRect.h / 2;
constexpr double roughStep = 4;

struct Survey {
    Rect reachable;                        ///< The box round the points at which a tap lands on the target.
    double area = 0;                       ///< Of those points.
    std::map<std::string, double> hidden;  ///< The area that is lost, by what takes it.

    bool large() const { return reachable.w >= leastSide && reachable.h >= leastSide && area >= leastArea; }
};

/// What a tap would hit if no inventory and no buttons lay over the scene.
const Clip* sceneAt(const GameClip& game, Point point) {
    for (const std::string_view layer : {"InWind", "overlay", "rooms"}) {
        if (const Clip* hit = clipAt(game.clip.child(layer), point)) return hit;
    }
    return nullptr;
}

Survey survey(const Game& game, const Clip& target, double step) {
    Survey found;
    playtest::forEachPoint(target.box(), step, [&](Point point) {
        const Clip* hit = clipAt(game.root(), point);
        if (hit && hit->within(target)) {
            if (bannerStrip.contains(point)) {
                found.hidden["the banner's strip"] += step * step;
            } else {
                found.reachable =
                    found.reachable.united({point.x - step / 2, point.y - step / 2, step, step});
                found.area += step * step;
            }
        } else if (const Clip* beneath = sceneAt(game.game(), point);
                   hit && beneath && beneath->within(target)) {
            const bool inventory = hit->within(game.game().clip.child("pannals"));
            found.hidden[inventory ? "the inventory" : hit->path()] += step * step;
        }
    });
    return found;
}

/// Empty if the target is fine, or is covered by another part of the scene.
std::string faultOf(const Game& game, const Clip& target) {
    Survey found = survey(game, target, roughStep);
    if (found.area == 0 && found.hidden.empty()) return {};
    // The rough measure may be a step too large.
    if (!found.large() || std::min(found.reachable.w, found.reachable.h) < leastSide + roughStep) {
        found = survey(game, target, 1);
    }

    std::ostringstream fault;
    if (!found.large()) {
        fault << " can be hit over only " << found.reachable.w << " x " << found.reachable.h << " px ("
              << found.area << " in all) at (" << found.reachable.x << ", " << found.reachable.y << ");";
    }
    for (const auto& [cover, area] : found.hidden) {
        const double share = area / (area + found.area);
        if (found.area < backdropArea && share > mostHidden) {
            fault << " has " << std::lround(100 * share) << "% of its area under " << cover << ";";
        }
    }
    return fault.str();
}

/// The same for two states in which the same clips listen in the same places.
std::string layoutOf(const std::vector<Clip*>& listeners) {
    std::ostringstream layout;
    for (const Clip* clip : listeners) {
        const Rect box = clip->box();
        layout << clip->path() << ' ' << box.x << ' ' << box.y << ' ' << box.w << ' ' << box.h << '\n';
    }
    return layout.str();
}

}  // namespace

TEST_P(EveryEpisode, TapTargetsAreLargeAndClear) {
    Game game{{episode}};
    game.run("new " + number);

    std::set<std::string> layouts;
    std::set<std::string> offenders;
    std::size_t stepsDone = 0;
    game.console.beforeCommand = [&](std::string_view command) {
        if (game.app().page() != "main" || game.root().busy()) return;
        const std::vector<Clip*> listeners = playtest::listeners(game.root());
        if (!layouts.insert(layoutOf(listeners)).second) return;
        for (const Clip* target : listeners) {
            const std::string fault = faultOf(game, *target);
            if (fault.empty() || !offenders.insert(target->path()).second) continue;
            ADD_FAILURE() << target->path() << fault << "\nseen in step " << stepsDone + 1 << " ("
                          << route.steps[stepsDone].caption.place << "), before \"" << command << '"';
        }
    };
    for (; stepsDone < route.steps.size(); ++stepsDone) route.steps[stepsDone].play(game.console);
}

}  // namespace tarsel
