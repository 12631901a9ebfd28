/*
 * Computes a tween's pose at a given progress, interpolating from the starting pose or walking a
 * path of points.
 */
#include "timeline/tween.h"

#include <cmath>

namespace tarsel {
namespace {

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point pointAlong(Point start, const std::vector<Point>& path, double share) {
    double length = 0;
    for (Point from = start; const Point to : path) {
        length += distance(from, to);
        from = to;
    }
    double left = length * share;
    for (Point from = start; const Point to : path) {
        const double leg = distance(from, to);
        // With legs of 3 and 5 and a share of 0.5, 4 is left: the first leg uses 3, and the point
        // lies 1/5 along the second. A share of 1 or more ends exactly on the last point.
        if (share < 1 && left < leg) return from + (to - from) * (left / leg);
        left -= leg;
        from = to;
    }
    return path.back();
}

}  // namespace

void Tween::apply(const Pose& start, double progress, Pose& pose) const {
    const double share = eased(ease, progress);
    const auto move = [share](double& value, double from, std::optional<double> target) {
        // Values are worked out from the start, not from the current pose, so repeated calls do
        // not add up.
        if (target) value = std::lerp(from, *target, share);
    };
    move(pose.position.x, start.position.x, to ? to->x : x);
    move(pose.position.y, start.position.y, to ? to->y : y);
    if (!along.empty()) pose.position = pointAlong(start.position, along, share);
    move(pose.scaleX, start.scaleX, scale);
    move(pose.scaleY, start.scaleY, scale);
    move(pose.rotation, start.rotation, rotation);
    move(pose.alpha, start.alpha, alpha);
}

}  // namespace tarsel
