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
/// Under a picture of the scene that takes no tap, such as a part of the same close-up drawn over it.
constexpr double mostHiddenByScene = 0.25;
/// A target as large as this, such as the darkness, is a backdrop: it is meant to pass under everything.
constexpr double backdropArea = stageRect.w * stageRect.h / 2;
constexpr double roughStep = 4;

struct Survey {
    Rect reachable;                        ///< The box round the points at which a tap lands on the target.
    double area = 0;                       ///< Of those points.
    std::map<std::string, double> hidden;  ///< The area that is lost under the inventory and buttons.
    std::map<std::string, double> dead;    ///< The area lost under pictures of the scene that take no tap.

    bool large() const { return reachable.w >= leastSide && reachable.h >= leastSide && area >= leastArea; }
};

/// Whether a clip belongs to the scene, rather than to the inventory and the buttons that lie over it.
bool inScene(const GameClip& game, const Clip& clip) {
    for (const std::string_view layer : {"InWind", "overlay", "rooms"}) {
        if (clip.within(game.clip.child(layer))) return true;
    }
    return false;
}

std::string coverName(const GameClip& game, const Clip& cover) {
    return cover.within(game.clip.child("pannals")) ? "the inventory" : cover.path();
}

/// Whether a tap on the cover goes to a listener of its own, rather than nowhere: one object in front of
/// another is fair, a bare picture over its own target is not.
bool listens(const Clip& cover, const Clip& target, const std::set<const Clip*>& listeners) {
    for (const Clip* clip = &cover; clip; clip = clip->parent()) {
        if (listeners.contains(clip)) return !target.within(*clip);
    }
    return false;
}

Survey survey(const Game& game, const Clip& target, double step, const std::set<const Clip*>& listeners) {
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
        } else if (hit && inScene(game.game(), target) && clipAt(const_cast<Clip&>(target), point)) {
            if (!inScene(game.game(), *hit)) {
                found.hidden[coverName(game.game(), *hit)] += step * step;
            } else if (!listens(*hit, target, listeners)) {
                found.dead[hit->path()] += step * step;
            }
        }
    });
    return found;
}

/// Empty if the target is fine, or is covered by another part of the scene.
std::string faultOf(const Game& game, const Clip& target, const std::set<const Clip*>& listeners) {
    Survey found = survey(game, target, roughStep, listeners);
    // Wholly under the scene, such as the room's objects under an open close-up: not on offer now.
    if (found.area == 0 && (found.hidden.empty() || !found.dead.empty())) return {};
    // The rough measure may be a step too large.
    if (!found.large() || std::min(found.reachable.w, found.reachable.h) < leastSide + roughStep) {
        found = survey(game, target, 1, listeners);
    }

    std::ostringstream fault;
    if (!found.large()) {
        fault << " can be hit over only " << found.reachable.w << " x " << found.reachable.h << " px ("
              << found.area << " in all) at (" << found.reachable.x << ", " << found.reachable.y << ");";
    }
    for (const auto& [covers, most] :
         {std::pair{&found.hidden, mostHidden}, {&found.dead, mostHiddenByScene}}) {
        for (const auto& [cover, area] : *covers) {
            const double share = area / (area + found.area);
            if (found.area < backdropArea && share > most) {
                fault << " has " << std::lround(100 * share) << "% of its area under " << cover << ";";
            }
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
        const std::set<const Clip*> listening(listeners.begin(), listeners.end());
        for (const Clip* target : listeners) {
            const std::string fault = faultOf(game, *target, listening);
            if (fault.empty() || !offenders.insert(target->path()).second) continue;
            ADD_FAILURE() << target->path() << fault << "\nseen in step " << stepsDone + 1 << " ("
                          << route.steps[stepsDone].caption.place << "), before \"" << command << '"';
        }
    };
    for (; stepsDone < route.steps.size(); ++stepsDone) route.steps[stepsDone].play(game.console);
}

}  // namespace tarsel
