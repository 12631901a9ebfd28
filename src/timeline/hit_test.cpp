/*
 * Finds the clip under a point and tells whether two clips overlap. `clipAt` descends the tree,
 * turning the point into each clip's coordinates, and respects visibility, input and masks. The
 * other tests work in stage coordinates and ignore all three.
 */
#include "timeline/hit_test.h"

#include <algorithm>

namespace tarsel {
namespace {

/// `point` is in the coordinates of the clip's parent.
Clip* hit(Clip& clip, Point point) {
    if (!clip.visible || !clip.inputEnabled) return nullptr;
    // The mask is in the parent's coordinates, so it is tested before the point is converted.
    if (const auto mask = clip.mask(); mask && !mask->contains(point)) return nullptr;
    const Matrix matrix = clip.pose.matrix();
    if (!matrix.invertible()) return nullptr;
    const Point local = matrix.inverse().apply(point);

    // A picture or a tap area counts as part of the clip that holds it.
    if (const auto& shape = clip.symbol().shape) return shape->contains(local) ? clip.parent() : nullptr;
    const auto& children = clip.children();
    // Children are stored from the bottom up, so the topmost is tried first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Clip* found = hit(**child, local)) return found;
    }
    return nullptr;
}

}  // namespace

Clip* clipAt(Clip& root, Point point) {
    // `root` may itself have a parent, whose coordinates `hit` expects.
    return hit(root, root.parent() ? root.parent()->toStage().inverse().apply(point) : point);
}

bool boxesTouch(const Clip& a, const Clip& b) {
    return !a.box().intersected(b.box()).empty();
}

bool covers(const Clip& clip, Point point) {
    if (const auto& shape = clip.symbol().shape) {
        const Matrix matrix = clip.toStage();
        return matrix.invertible() && shape->contains(matrix.inverse().apply(point));
    }
    const auto& children = clip.children();
    return std::any_of(children.begin(), children.end(),
                       [point](const auto& child) { return covers(*child, point); });
}

bool shapesTouch(const Clip& a, const Clip& b) {
    const Rect common = a.box().intersected(b.box());
    for (int row = 0; row < common.h; ++row) {
        for (int column = 0; column < common.w; ++column) {
            // Samples the centres of unit cells: from x = 10 with a width of 3, these are 10.5,
            // 11.5 and 12.5.
            const Point point{common.x + column + 0.5, common.y + row + 0.5};
            if (covers(a, point) && covers(b, point)) return true;
        }
    }
    return false;
}

}  // namespace tarsel
