#include "timeline/tween.h"

#include <cmath>
#include <numbers>

namespace tarsel {
namespace {

/// A fall and three ever smaller hops, each a parabola.
double bounce(double t) {
    constexpr double length = 2.75;
    const double at = t * length;
    const auto hop = [at](double middle, double height) {
        return (at - middle) * (at - middle) + 1 - height;
    };
    if (at < 1) return at * at;
    if (at < 2) return hop(1.5, 1.0 / 4);
    if (at < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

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
        if (share < 1 && left < leg) return from + (to - from) * (left / leg);
        left -= leg;
        from = to;
    }
    return path.back();
}

}  // namespace

double eased(Ease ease, double progress) {
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::SineIn: return 1 - std::cos(progress * std::numbers::pi / 2);
        case Ease::BounceOut: return bounce(progress);
    }
    return progress;
}

void Tween::apply(const Pose& start, double progress, Pose& pose) const {
    const double share = eased(ease, progress);
    const auto move = [share](double& value, double from, std::optional<double> target) {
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
