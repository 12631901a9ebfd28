#pragma once

#include <optional>
#include <vector>

#include "platform/easing.h"
#include "timeline/scheduler.h"
#include "timeline/symbol.h"

namespace tarsel {

/// A move of a clip from where it stands. What is left out stays as it is.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<Point> to;   ///< Both of the above.
    std::vector<Point> along;  ///< In place of those: through these points, at an even pace.
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Time over{};
    Ease ease = Ease::Out;
    Action then;

    /// Writes the members that the tween moves into `pose`, for a clip that started at `start`.
    void apply(const Pose& start, double progress, Pose& pose) const;
};

}  // namespace tarsel
