#include "host/canvas/image.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

/// Smaller images are left to the allocator, which packs them closer than in pages of their own.
constexpr std::size_t leastMapped = 16 << 10;
constexpr std::size_t hugePage = 2 << 20;

/// Larger images take pages of their own, which go back to the system whole, so that they leave no gaps in
/// the heap. Taking a full screen in small pages costs more than decoding it, so an image asks for huge
/// pages where it fills them: only there, since a huge page is taken whole once it is touched.
Pixel* allocate(std::size_t bytes) {
    if (bytes < leastMapped) {
        void* memory = std::malloc(bytes);
        if (!memory) throw std::bad_alloc();
        return static_cast<Pixel*>(memory);
    }
    const std::size_t slack = bytes >= hugePage ? hugePage : 0;
    void* const mapped =
        mmap(nullptr, bytes + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    if (slack == 0) return static_cast<Pixel*>(mapped);
    // The image begins at the first boundary of a huge page; what lies before and after goes back.
    auto* const start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* const aligned = start + (hugePage - address % hugePage) % hugePage;
    const std::size_t kept = wholePages(bytes);
    if (aligned > start) munmap(start, aligned - start);
    munmap(aligned + kept, start + bytes + slack - (aligned + kept));
    madvise(aligned, bytes / hugePage * hugePage, MADV_HUGEPAGE);
    return reinterpret_cast<Pixel*>(aligned);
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

std::size_t wholePages(std::size_t bytes) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

Image::Image(Area area) : area_(area), pixels_(allocate(bytes()), GiveBack{bytes(), false}) {}

void Image::GiveBack::operator()(Pixel* pixels) const {
    if (borrowed) return;
    if (bytes < leastMapped) {
        std::free(pixels);
    } else {
        munmap(pixels, wholePages(bytes));
    }
}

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
