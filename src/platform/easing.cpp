/*
 * Turns the share of time that has passed into the share of the way covered, with one formula for
 * each curve.
 */
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace tarsel {
namespace {

/// A fall and three ever smaller hops, each a parabola.
double bounce(double t) {
    constexpr double length = 2.75;
    const double at = t * length;
    const auto hop = [at](double middle, double height) {
        // Each hop is 1 at both ends of its span, so the pieces join without a jump: the first
        // gives 1 at 1 and at 2, and 0.75 at 1.5.
        return (at - middle) * (at - middle) + 1 - height;
    };
    if (at < 1) return at * at;
    if (at < 2) return hop(1.5, 1.0 / 4);
    if (at < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

}  // namespace

double eased(Ease ease, double progress) {
    // Ends on exactly 1, whatever the curve's rounding, and stays there when time overruns.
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

}  // namespace tarsel
