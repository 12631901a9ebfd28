#include "host/canvas/halo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarsel {
namespace {

/// Two box blurs in a row fall off smoothly enough for the eye.
constexpr int passes = 2;

/// Blurs each row of a grid and writes it out as a column, so that a second call blurs the other way.
std::vector<float> blurAndTranspose(const std::vector<float>& grid, int width, int height, int radius) {
    std::vector<float> result(grid.size());
    for (int y = 0; y < height; ++y) {
        const auto cell = [&](int x) { return x >= 0 && x < width ? grid[y * width + x] : 0; };
        float sum = 0;
        for (int x = -radius; x < width; ++x) {
            sum += cell(x + radius) - cell(x - radius - 1);
            if (x >= 0) result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

int haloReach(const Glow& glow) {
    return passes * std::max(1, static_cast<int>(std::lround(glow.blur / passes)));
}

Image halo(const Image& image, const Glow& glow) {
    const int reach = haloReach(glow);
    const Area& inner = image.area();
    const Area area = inner.grown(reach);

    std::vector<float> outline(area.pixels());
    for (int y = inner.y; y < inner.bottom(); ++y) {
        const Pixel* row = image.at(inner.x, y);
        std::transform(row, row + inner.w, &outline[(y - area.y) * area.w + reach], alphaOf);
    }
    for (int pass = 0; pass < passes; ++pass) {
        outline = blurAndTranspose(outline, area.w, area.h, reach / passes);
        outline = blurAndTranspose(outline, area.h, area.w, reach / passes);
    }

    Image result(area);
    std::ranges::transform(outline, result.at(area.x, area.y), [&glow](float cover) {
        const double alpha =
            std::clamp<double>(cover * glow.strength, 0, fullAlpha) * std::clamp(glow.alpha, 0.0, 1.0);
        return toPixel(glow.colour, static_cast<unsigned>(alpha));
    });
    return result;
}

}  // namespace tarsel
