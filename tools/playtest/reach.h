#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "timeline/clip.h"

// Finding clips by path, and points at which the real hit test lands on them.

namespace tarsel::playtest {

/// A clip, and a point of the stage at which a tap hits it or something inside it.
struct Target {
    Clip* clip;
    Point point;
};

/// The clips that a path names: first those for which it leaves out the fewest, and of those the topmost.
std::vector<Clip*> matches(Clip& root, std::string_view path);
/// The first match that a tap can land on.
std::optional<Target> findTarget(Clip& root, std::string_view path);
/// The same, but it throws a PlayError that says what is in the way.
Target target(Clip& root, std::string_view path);
/// The match that is meant when it need not be tapped: one that can be, else one that is shown, else any.
Clip* findClip(Clip& root, std::string_view path);

/// The clip's centre if a tap lands on it there and a little way round it; else a point well inside what
/// can be hit of it, so that a finger a pixel off lands on it too.
std::optional<Point> reach(Clip& clip);
/// The shown clips, with their input on, that listen for taps. Some may be covered. The topmost is first.
std::vector<Clip*> listeners(Clip& root);
/// The listeners that a tap can land on.
std::vector<Target> targets(Clip& root);

/// Visits points `step` apart over the part of a box that is on the stage.
void forEachPoint(const Rect& box, double step, const std::function<void(Point)>& visit);

}  // namespace tarsel::playtest
