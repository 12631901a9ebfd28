#include "host/canvas/image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace tarsel {
namespace {

/// An edge that reaches less than this into a pixel is a rounding error.
constexpr double sliver = 1.0 / 64;
/// Far beyond any screen, yet small enough that sums of coordinates stay within an int.
constexpr double farthest = 1 << 24;

Area fromEdges(double left, double top, double right, double bottom) {
    const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -farthest, farthest)); };
    const Area area{whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
    return area.empty() ? Area{} : area;
}

/// Taking a full screen from the system in small pages costs more than decoding it, so large images ask
/// for huge pages: only those that they fill, since a huge page is taken whole once it is touched.
Pixel* allocate(std::size_t bytes) {
    constexpr std::size_t hugePage = 2 << 20;
    const std::size_t inHugePages = bytes / hugePage * hugePage;
    const std::size_t alignment = inHugePages > 0 ? hugePage : alignof(std::max_align_t);
    void* memory = nullptr;
    if (posix_memalign(&memory, alignment, bytes) != 0) throw std::bad_alloc();
    if (inHugePages > 0) madvise(memory, inHugePages, MADV_HUGEPAGE);
    return static_cast<Pixel*>(memory);
}

// Blending is most of what a frame costs, so it takes four pixels at a time in the processor's vectors.
using Quad = Pixel __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
constexpr int quadPixels = sizeof(Quad) / sizeof(Pixel);

/// Multiplies each pixel by its own factor, 255 standing for 1.
Quad scaled(Quad pixels, Quad factors) {
    const auto times = [by = Channels(factors | factors << 16)](Channels channels) {
        const Channels product = channels * by + 128;
        return (product + (product >> 8)) >> 8;
    };
    return Quad(times(Channels(pixels) & 0xff) | times(Channels(pixels) >> 8) << 8);
}

inline void blendQuad(Pixel* target, const Pixel* source, int count, unsigned alpha) {
    Quad above{};
    Quad below{};
    std::memcpy(&above, source, count * sizeof(Pixel));
    std::memcpy(&below, target, count * sizeof(Pixel));
    if (alpha != fullAlpha) above = scaled(above, Quad{} + alpha);
    below = above + scaled(below, fullAlpha - (above >> 24));
    std::memcpy(target, &below, count * sizeof(Pixel));
}

}  // namespace

Area Area::around(const Rect& rect) {
    return fromEdges(std::floor(rect.x + sliver), std::floor(rect.y + sliver),
                     std::ceil(rect.right() - sliver), std::ceil(rect.bottom() - sliver));
}

Area Area::within(const Rect& rect) {
    return fromEdges(std::round(rect.x), std::round(rect.y), std::round(rect.right()),
                     std::round(rect.bottom()));
}

Area Area::intersected(const Area& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const Area common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Area{} : common;
}

Area Area::united(const Area& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Image::Image(Area area) : area_(area), pixels_(allocate(bytes())) {}

void Image::fill(const Area& area, Pixel pixel) {
    for (int y = area.y; y < area.bottom(); ++y) std::fill_n(at(area.x, y), area.w, pixel);
}

void Image::copy(const Area& area, const Image& source, int dx, int dy) {
    for (int y = area.y; y < area.bottom(); ++y)
        std::copy_n(source.at(area.x - dx, y - dy), area.w, at(area.x, y));
}

void Image::blend(const Area& area, const Image& source, int dx, int dy, unsigned alpha) {
    const int rest = area.w % quadPixels;
    const int whole = area.w - rest;
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* to = at(area.x, y);
        const Pixel* from = source.at(area.x - dx, y - dy);
        for (int x = 0; x < whole; x += quadPixels) blendQuad(to + x, from + x, quadPixels, alpha);
        if (rest > 0) blendQuad(to + whole, from + whole, rest, alpha);
    }
}

}  // namespace tarsel
