#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/canvas.h"

namespace tarsel {

/// 0xAARRGGBB, with the colour already multiplied by the alpha, so that filtering leaves no dark fringe.
using Pixel = std::uint32_t;

inline constexpr unsigned fullAlpha = 255;

/// `colour` at an alpha from 0 to 255.
constexpr Pixel toPixel(Colour colour, unsigned alpha = fullAlpha) {
    const auto part = [alpha](unsigned channel) { return (channel * alpha + fullAlpha / 2) / fullAlpha; };
    return alpha << 24 | part(colour.r) << 16 | part(colour.g) << 8 | part(colour.b);
}

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// A rectangle of whole pixels.
struct Area {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    /// The pixels that a rectangle touches.
    static Area around(const Rect& rect);
    /// The pixels whose centres lie in a rectangle.
    static Area within(const Rect& rect);

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    std::size_t pixels() const { return static_cast<std::size_t>(w) * h; }
    Area moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    Area grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Area intersected(const Area& other) const;
    Area united(const Area& other) const;
    bool covers(const Area& other) const { return intersected(other) == other; }
    bool operator==(const Area&) const = default;
};

/// `bytes` rounded up to whole pages of memory.
std::size_t wholePages(std::size_t bytes);

/// Pixels that cover an area, and are addressed by that area's coordinates. They start undefined.
class Image {
public:
    Image() = default;
    explicit Image(Area area);
    /// Pixels in memory that stays another's, which must hold `area` and outlive the image.
    Image(Area area, Pixel* borrowed) : area_(area), pixels_(borrowed, GiveBack{0, true}) {}

    const Area& area() const { return area_; }
    /// The bytes from one row to the next.
    int pitch() const { return area_.w * static_cast<int>(sizeof(Pixel)); }
    std::size_t bytes() const { return area_.pixels() * sizeof(Pixel); }
    Pixel* at(int x, int y) { return pixels_.get() + offset(x, y); }
    const Pixel* at(int x, int y) const { return pixels_.get() + offset(x, y); }

    void fill(const Area& area, Pixel pixel);
    /// Replaces `area` with what `source`, moved by (dx, dy), has there.
    void copy(const Area& area, const Image& source, int dx, int dy);
    /// Lays `source`, moved by (dx, dy), over `area` at an alpha from 0 to 255.
    void blend(const Area& area, const Image& source, int dx, int dy, unsigned alpha);

private:
    std::ptrdiff_t offset(int x, int y) const {
        return std::ptrdiff_t{y - area_.y} * area_.w + (x - area_.x);
    }

    /// Gives the pixels back as they were taken, which depends on their size.
    struct GiveBack {
        std::size_t bytes;
        bool borrowed;
        void operator()(Pixel* pixels) const;
    };

    Area area_;
    std::unique_ptr<Pixel, GiveBack> pixels_;
};

}  // namespace tarsel
