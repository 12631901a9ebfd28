#pragma once

namespace tarsel {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle round both. An empty one adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Everything is laid out on this stage, which is stretched to fit the window.
inline constexpr Rect stageRect{0, 0, 960, 540};

/// An affine map, with its members named as in SVG's `matrix(a b c d e f)`.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& r) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverse() const;
    /// Applies `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    bool operator==(const Matrix&) const = default;
};

}  // namespace tarsel
