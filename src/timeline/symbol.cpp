/*
 * Answers the geometric and per-frame questions about symbols: a pose as a matrix, a hit within a
 * shape, and a placement's presence and pose on a frame.
 */
#include "timeline/symbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarsel {

Matrix Pose::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, position.x, position.y};
}

bool Shape::contains(Point p) const {
    if (!box.contains(p)) return false;
    if (cells.empty()) return true;
    // The cap keeps a quotient that comes to exactly `columns` within the grid.
    const int column = std::min(static_cast<int>((p.x - box.x) / box.w * columns), columns - 1);
    const int row = std::min(static_cast<int>((p.y - box.y) / box.h * rows), rows - 1);
    return cells[row * columns + column];
}

bool Placement::holds(int frame) const {
    return frames.empty() || std::any_of(frames.begin(), frames.end(), [frame](FrameSpan span) {
               return span.first <= frame && frame <= span.last;
           });
}

const Pose& Placement::poseAt(int frame) const {
    // With `firstPoseFrame` 5 and three poses, frame 9 gives index 4, clamped to 2, the last pose.
    return poses[std::clamp(frame - firstPoseFrame, 0, static_cast<int>(poses.size()) - 1)];
}

}  // namespace tarsel
