#include "host/canvas/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/canvas/workers.h"

namespace tarsel {

/// For each target pixel along one axis, the run of source pixels that it averages.
struct Filter {
    int taps = 0;
    std::vector<int> first;
    std::vector<std::uint16_t> weights;  ///< `taps` for each target pixel.
};

namespace {

/// Weights are in 256ths, so that a weighted sum of channels fits in 16 bits.
constexpr int wholeWeight = 256;
/// Interpolating between four neighbours looks jagged once a pixel spans more of the source than this.
constexpr double densestForTurning = 1.6;
/// A stretch of more pixels than this is made in parts of rows, which several cores share.
constexpr std::size_t pixelsForOnePart = 1 << 17;

/// A pixel with 16 bits for each channel: one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide lowBytes = 0x00ff00ff00ff00ff;
constexpr Wide halves = 0x0080008000800080;

Wide widen(Pixel pixel) {
    return (pixel | Wide{pixel} << 24) & lowBytes;
}

/// Divides a weighted sum by the whole weight.
Wide settle(Wide sum) {
    return (sum + halves) >> 8 & lowBytes;
}

Pixel narrow(Wide wide) {
    return static_cast<Pixel>(wide | wide >> 24);
}

/// Source pixel `s` begins at `offset + scale * s`. Each target pixel takes the mean of the source under it,
/// over at least one source pixel, which is plain interpolation where the source is enlarged.
Filter makeFilter(double scale, double offset, int sourceSize, int from, int count, bool hardEdges) {
    const double reach = std::max(1.0, 1 / std::abs(scale));
    const double start = std::min(offset, offset + scale * sourceSize);
    const double end = std::max(offset, offset + scale * sourceSize);
    Filter filter{.taps = static_cast<int>(std::min<double>(std::ceil(reach) + 1, sourceSize))};
    for (int target = from; target < from + count; ++target) {
        const double centre = (target + 0.5 - offset) / scale;
        const double low = std::clamp(centre - reach / 2, 0.0, sourceSize - 1.0);
        const double high = std::clamp(centre + reach / 2, 1.0, static_cast<double>(sourceSize));
        const double covered = std::min(target + 1.0, end) - std::max<double>(target, start);
        const double total = wholeWeight * (hardEdges ? 1 : std::clamp(covered, 0.0, 1.0));
        // Rounding the running sum, and not each weight, keeps the total exact.
        const auto weightBelow = [&](int edge) {
            return std::lround(total * std::clamp((edge - low) / (high - low), 0.0, 1.0));
        };
        const int first =
            filter.first.emplace_back(std::min(static_cast<int>(low), sourceSize - filter.taps));
        for (int source = first; source < first + filter.taps; ++source) {
            filter.weights.push_back(
                static_cast<std::uint16_t>(weightBelow(source + 1) - weightBelow(source)));
        }
    }
    return filter;
}

/// Averages the rows of the source that lie under one row of the target.
void mixRows(const Rows& source, const Filter& down, int row, int left, std::vector<Wide>& mixed) {
    // Two channels at a time in 16-bit steps, which the compiler turns into vector instructions.
    constexpr std::size_t run = 256;
    for (std::size_t done = 0; done < mixed.size(); done += run) {
        const std::size_t count = std::min(run, mixed.size() - done);
        Pixel blueRed[run] = {};
        Pixel greenAlpha[run] = {};
        for (int tap = 0; tap < down.taps; ++tap) {
            const Pixel weight = down.weights[row * down.taps + tap];
            if (weight == 0) continue;
            const Pixel* pixels = source.at(left, down.first[row] + tap) + done;
            for (std::size_t x = 0; x < count; ++x) {
                blueRed[x] += (pixels[x] & 0x00ff00ff) * weight;
                greenAlpha[x] += (pixels[x] >> 8 & 0x00ff00ff) * weight;
            }
        }
        for (std::size_t x = 0; x < count; ++x)
            mixed[done + x] = settle(blueRed[x] | Wide{greenAlpha[x]} << 32);
    }
}

/// Fills rows `from` to `to` of the target, counted from its top.
void stretchRows(const Rows& source, const Filter& across, const Filter& down, Image& target, int from,
                 int to) {
    const auto [left, last] = std::ranges::minmax(across.first);
    const int taps = across.taps;
    const Area& area = target.area();
    std::vector<Wide> mixed(last + taps - left);
    for (int row = from; row < to; ++row) {
        mixRows(source, down, row, left, mixed);
        Pixel* out = target.at(area.x, area.y + row);
        const std::uint16_t* weight = across.weights.data();
        for (const int first : across.first) {
            Wide sum = 0;
            for (int tap = 0; tap < taps; ++tap) sum += mixed[first - left + tap] * *weight++;
            *out++ = narrow(settle(sum));
        }
    }
}

Image stretch(const Rows& source, const Matrix& map, const Area& area, bool hardEdges) {
    const Filter across = makeFilter(map.a, map.e, source.width(), area.x, area.w, hardEdges);
    const Filter down = makeFilter(map.d, map.f, source.height(), area.y, area.h, hardEdges);
    Image target(area);
    stretchRows(source, across, down, target, 0, area.h);
    return target;
}

}  // namespace

/// Interpolates between four neighbours, given in 256ths of a pixel from the centre of the source's first.
class Turner {
public:
    Turner(const Rows& source, const Matrix& map) : source_(source), back_(map.inverse()) {}

    /// Fills rows `from` to `to` of the target, counted from its top.
    void rows(Image& target, int from, int to) const {
        const Area& area = target.area();
        // One pixel of margin, so that the edges fade out smoothly and no coordinate is negative.
        const Rect reach{0, 0, source_.width() + 1.0, source_.height() + 1.0};
        for (int y = area.y + from; y < area.y + to; ++y) {
            Point point = back_.apply(Point{area.x + 0.5, y + 0.5}) + Point{0.5, 0.5};
            Pixel* out = target.at(area.x, y);
            for (int x = 0; x < area.w; ++x, point = point + Point{back_.a, back_.b}) {
                const auto fine = [](double value) {
                    return static_cast<int>(value * wholeWeight) - wholeWeight;
                };
                out[x] = reach.contains(point) ? at(fine(point.x), fine(point.y)) : 0;
            }
        }
    }

private:
    Pixel at(int fineX, int fineY) const {
        const int x = fineX >> 8;
        const int y = fineY >> 8;
        const auto between = [](Wide a, Wide b, int part) {
            return settle(a * (wholeWeight - part) + b * part);
        };
        Wide corners[4];
        if (x >= 0 && y >= 0 && x + 1 < source_.width() && y + 1 < source_.height()) {
            const Pixel* top = source_.at(x, y);
            const Pixel* bottom = source_.at(x, y + 1);
            corners[0] = widen(top[0]), corners[1] = widen(top[1]);
            corners[2] = widen(bottom[0]), corners[3] = widen(bottom[1]);
        } else {
            const auto pixel = [this](int px, int py) {
                const bool inside = px >= 0 && py >= 0 && px < source_.width() && py < source_.height();
                return inside ? widen(*source_.at(px, py)) : 0;
            };
            corners[0] = pixel(x, y), corners[1] = pixel(x + 1, y);
            corners[2] = pixel(x, y + 1), corners[3] = pixel(x + 1, y + 1);
        }
        return narrow(between(between(corners[0], corners[1], fineX & 0xff),
                              between(corners[2], corners[3], fineX & 0xff), fineY & 0xff));
    }

    const Rows& source_;
    Matrix back_;
};

namespace {

/// How many pixels of the source a turned picture needs, across and down, so as not to look jagged.
Area neededForTurning(const Rows& source, const Matrix& map) {
    const auto needed = [](int size, double scale) {
        return static_cast<int>(std::clamp<double>(std::ceil(size * scale * densestForTurning), 1, size));
    };
    return {0, 0, needed(source.width(), std::hypot(map.a, map.b)),
            needed(source.height(), std::hypot(map.c, map.d))};
}

Image shrinkAndTurn(const Rows& source, const Matrix& map, const Area& area) {
    const Area less = neededForTurning(source, map);
    const Matrix shrink{.a = static_cast<double>(less.w) / source.width(),
                        .d = static_cast<double>(less.h) / source.height()};
    const Image shrunk = stretch(source, shrink, less, true);
    const Rows rows(shrunk);
    Image target(area);
    Turner(rows, map * shrink.inverse()).rows(target, 0, area.h);
    return target;
}

}  // namespace

Resampling::Resampling(const Rows& source, const Rect& box, bool opaque, const Matrix& toPixels,
                       const Area& area)
    : source_(source), area_(area) {
    map_ = toPixels * Matrix{box.w / source.width(), 0, 0, box.h / source.height(), box.x, box.y};
    if (!upright(map_)) {
        // A picture that needs shrinking first is turned whole; one that does not, in parts of rows.
        if (neededForTurning(source, map_) != Area{0, 0, source.width(), source.height()}) return;
        target_ = Image(area);
        parts_ = std::clamp<std::size_t>(area.pixels() / pixelsForOnePart, 1, area.h);
        turner_ = std::make_unique<Turner>(source, map_);
        return;
    }
    across_ = std::make_unique<Filter>(makeFilter(map_.a, map_.e, source.width(), area.x, area.w, opaque));
    down_ = std::make_unique<Filter>(makeFilter(map_.d, map_.f, source.height(), area.y, area.h, opaque));
    target_ = Image(area);
    parts_ = std::clamp<std::size_t>(area.pixels() / pixelsForOnePart, 1, area.h);
}

Resampling::Resampling(Resampling&&) noexcept = default;
Resampling::~Resampling() = default;

std::pair<int, int> Resampling::sourceRows(std::size_t part) const {
    if (!down_) return {0, source_.height()};
    const auto first = down_->first.begin();
    const auto [top, bottom] = std::minmax_element(first + firstRow(part), first + firstRow(part + 1));
    return {*top, *bottom + down_->taps};
}

void Resampling::make(std::size_t part) {
    if (turner_) {
        turner_->rows(target_, firstRow(part), firstRow(part + 1));
        return;
    }
    if (!down_) {
        target_ = shrinkAndTurn(source_, map_, area_);
        return;
    }
    stretchRows(source_, *across_, *down_, target_, firstRow(part), firstRow(part + 1));
}

Image resample(const Original& original, const Matrix& toPixels, const Area& area) {
    const Rows rows(original.image);
    Resampling resampling(rows, original.box, original.opaque, toPixels, area);
    pictureWorkers().share(resampling.parts(), [&resampling](std::size_t part) { resampling.make(part); });
    return std::move(resampling).take();
}

}  // namespace tarsel
