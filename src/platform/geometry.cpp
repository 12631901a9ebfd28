/*
 * Works out overlaps and unions of rectangles, and maps rectangles through affine matrices that
 * can be inverted and chained.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace tarsel {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 give 10 - 20 =
    // -10. Such results, and those of zero size, all become the same zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& r) const {
    // All four corners are mapped, because after a rotation any of them can be the outermost.
    const Point p = apply(Point{r.x, r.y});
    const Point q = apply(Point{r.right(), r.y});
    const Point s = apply(Point{r.x, r.bottom()});
    const Point t = apply(Point{r.right(), r.bottom()});
    const auto [left, right] = std::minmax({p.x, q.x, s.x, t.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, s.y, t.y});
    return {left, top, right - left, bottom - top};
}

Matrix Matrix::inverse() const {
    // Must not be zero, as the terms below are divided by it; `invertible()` tells beforehand.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The outer map also acts on the inner shift: doubling after a shift of 3 shifts by 6.
    const Point origin = outer.apply(Point{inner.e, inner.f});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace tarsel
