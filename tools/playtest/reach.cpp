#include "playtest/reach.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "playtest/words.h"
#include "timeline/hit_test.h"
#include "timeline/stage.h"

namespace tarsel::playtest {
namespace {

/// A clip is searched on a grid of this many points across, which are never further apart than that.
constexpr double pointsAcross = 10;
constexpr double widestStep = 12;
/// A finger lands on whole pixels of its screen, each more than a stage unit on a phone's: a point is well
/// inside when a tap this far from it, in any direction, lands on the clip too.
constexpr double leeway = 2;

/// Visits the clips inside `clip`, and then itself, in the order in which the hit test meets them.
void forEachClip(Clip& clip, const std::function<void(Clip&)>& visit) {
    for (const auto& child : std::views::reverse(clip.children())) forEachClip(*child, visit);
    visit(clip);
}

bool isCalled(const Clip& clip, std::string_view word) {
    if (word.empty()) return false;
    if (word.size() > 2 && word.starts_with('<') && word.ends_with('>')) {
        return clip.symbol().className == word.substr(1, word.size() - 2);
    }
    return clip.name() == word;
}

bool isNamedBy(const Clip& clip, std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos) return isCalled(clip, path);
    if (!isCalled(clip, path.substr(dot + 1))) return false;
    for (const Clip* above = clip.parent(); above; above = above->parent()) {
        if (isNamedBy(*above, path.substr(0, dot))) return true;
    }
    return false;
}

/// Clips with neither a name nor a class are only how the art is grouped, and do not count.
int depth(const Clip* clip) {
    if (!clip) return 0;
    return depth(clip->parent()) + (clip->name().empty() && clip->symbol().className.empty() ? 0 : 1);
}

bool shown(const Clip* clip) {
    return !clip || (clip->visible && shown(clip->parent()));
}

bool takesInput(const Clip* clip) {
    return !clip || (clip->inputEnabled && takesInput(clip->parent()));
}

Clip* hitAt(const Clip& anyClip, Point point) {
    return stageRect.contains(point) ? clipAt(anyClip.stage().root(), point) : nullptr;
}

bool landsOn(const Clip& clip, Point point) {
    const Clip* hit = hitAt(clip, point);
    return hit && hit->within(clip);
}

bool wellInside(const Clip& clip, Point point) {
    for (const double dx : {-leeway, 0.0, leeway}) {
        for (const double dy : {-leeway, 0.0, leeway}) {
            if (!landsOn(clip, point + Point{dx, dy})) return false;
        }
    }
    return true;
}

/// Of the grid's points that land on the clip, the one nearest to the middle of them all that is well
/// inside, or else the nearest of any.
std::optional<Point> search(const Clip& clip, const Rect& box, double step) {
    std::vector<Point> found;
    Point sum;
    forEachPoint(box, step, [&](Point point) {
        if (!landsOn(clip, point)) return;
        found.push_back(point);
        sum = sum + point;
    });
    if (found.empty()) return std::nullopt;
    const Point middle = sum * (1.0 / static_cast<double>(found.size()));
    std::ranges::stable_sort(found, {}, [middle](Point point) {
        const Point away = point - middle;
        return away.x * away.x + away.y * away.y;
    });
    const auto inside = std::ranges::find_if(found, [&clip](Point point) { return wellInside(clip, point); });
    return inside == found.end() ? found.front() : *inside;
}

std::string obstacle(const Clip& clip) {
    if (!shown(&clip)) return "it is hidden";
    if (!takesInput(&clip)) return "its input is off";
    const Rect box = clip.box().intersected(stageRect);
    if (box.empty()) return "nothing of it is on the stage";
    const Clip* hit = hitAt(clip, box.centre());
    return hit ? "a tap at its centre hits " + hit->path() : "nothing of it is solid";
}

}  // namespace

void forEachPoint(const Rect& box, double step, const std::function<void(Point)>& visit) {
    const Rect area = box.intersected(stageRect);
    for (int row = 0; (row + 0.5) * step < area.h; ++row) {
        for (int column = 0; (column + 0.5) * step < area.w; ++column) {
            visit({area.x + (column + 0.5) * step, area.y + (row + 0.5) * step});
        }
    }
}

std::vector<Clip*> matches(Clip& root, std::string_view path) {
    std::vector<Clip*> found;
    forEachClip(root, [&](Clip& clip) {
        if (isNamedBy(clip, path)) found.push_back(&clip);
    });
    std::ranges::stable_sort(found, {}, depth);
    return found;
}

std::optional<Point> reach(Clip& clip) {
    if (!shown(&clip) || !takesInput(&clip)) return std::nullopt;
    const Point centre = clip.box().centre();
    if (wellInside(clip, centre)) return centre;
    const Rect box = clip.box().intersected(stageRect);
    const auto found = search(clip, box, std::clamp(std::min(box.w, box.h) / pointsAcross, 1.0, widestStep));
    // Where nothing is well inside, the centre is still the best place, if it can be hit at all.
    if (landsOn(clip, centre) && !(found && wellInside(clip, *found))) return centre;
    return found;
}

std::optional<Target> findTarget(Clip& root, std::string_view path) {
    for (Clip* clip : matches(root, path)) {
        if (const auto point = reach(*clip)) return Target{clip, *point};
    }
    return std::nullopt;
}

Target target(Clip& root, std::string_view path) {
    if (const auto found = findTarget(root, path)) return *found;
    // Before giving up, look for a sliver that lies between the points of the grid.
    for (Clip* clip : matches(root, path)) {
        if (const auto point = search(*clip, clip->box(), 1)) return {clip, *point};
    }
    const Clip* clip = findClip(root, path);
    if (!clip) throw PlayError("there is no clip " + std::string{path});
    throw PlayError("no tap can reach " + clip->path() + ": " + obstacle(*clip));
}

Clip* findClip(Clip& root, std::string_view path) {
    const std::vector<Clip*> all = matches(root, path);
    if (all.size() <= 1) return all.empty() ? nullptr : all.front();
    if (const auto found = findTarget(root, path)) return found->clip;
    const auto visible = std::ranges::find_if(all, shown);
    return visible == all.end() ? all.front() : *visible;
}

std::vector<Clip*> listeners(Clip& root) {
    std::vector<Clip*> found;
    forEachClip(root, [&found](Clip& clip) {
        const bool listens =
            clip.listens(Pointer::Press) || clip.listens(Pointer::Release) || clip.listens(Pointer::Click);
        if (listens && shown(&clip) && takesInput(&clip)) found.push_back(&clip);
    });
    return found;
}

std::vector<Target> targets(Clip& root) {
    std::vector<Target> found;
    for (Clip* clip : listeners(root)) {
        if (const auto point = reach(*clip)) found.push_back({clip, *point});
    }
    return found;
}

}  // namespace tarsel::playtest
