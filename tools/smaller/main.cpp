// Finds whether a baked picture is smooth enough to be kept at a fraction of its size, and if so writes it
// that way. A wash of colour over the whole stage, or a shadow's soft dark, shows nothing that it would lose
// when drawn larger again, and holds a sixteenth of the memory at a quarter of its width and height. The
// web page keeps its decoded pictures within a budget, and a full-stage wash costs as much of it as a room.
//
//   tarsel-smaller PACK OFFSET SIZE OUTPUT
//
// writes OUTPUT, a lossless WebP image, and prints its width and height, if the picture is smooth enough at
// an eighth, a quarter or a half of its size, the smallest that is; else it writes and prints nothing.

#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "host/canvas/webp.h"
#include "timeline/symbol.h"

namespace tarsel {
namespace {

/// How far a channel of a pixel drawn from the smaller picture may be from the picture's own, out of 255,
/// with the colour multiplied by the alpha as it is when laid over the stage.
constexpr double leastSeen = 3;
/// Pictures of fewer pixels are small enough as they are.
constexpr std::size_t leastPixels = 1 << 19;

/// Pixels as four channels, blue, green, red and alpha, the colour multiplied by the alpha.
struct Channels {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> pixels;

    std::array<float, 4>& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::array<float, 4>& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

Channels decoded(const Webp& webp) {
    Channels picture{webp.width(), webp.height(), {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t band = 0; band < webp.bands(); ++band) {
        const Image image = webp.decode(band);
        for (int y = 0; y < image.area().h; ++y) {
            const Pixel* row = image.at(0, y);
            for (int x = 0; x < picture.width; ++x) {
                auto& pixel = picture.at(x, webp.top(band) + y);
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] = static_cast<float>(row[x] >> (8 * channel) & 255);
            }
        }
    }
    return picture;
}

/// Each pixel of the smaller picture is the mean of those of the picture whose centres fall in it.
Channels shrunk(const Channels& picture, int width, int height) {
    Channels smaller{width, height, {}};
    smaller.pixels.assign(static_cast<std::size_t>(width) * height, {});
    std::vector<float> counts(smaller.pixels.size());
    for (int y = 0; y < picture.height; ++y) {
        const int sy = static_cast<int>((y + 0.5) * height / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const int sx = static_cast<int>((x + 0.5) * width / picture.width);
            auto& sum = smaller.at(sx, sy);
            for (int channel = 0; channel < 4; ++channel) sum[channel] += picture.at(x, y)[channel];
            ++counts[static_cast<std::size_t>(sy) * width + sx];
        }
    }
    for (std::size_t k = 0; k < smaller.pixels.size(); ++k) {
        for (float& channel : smaller.pixels[k]) channel = std::round(channel / counts[k]);
    }
    return smaller;
}

/// The most that a channel of the picture differs from the smaller one drawn at the picture's size, each
/// pixel blended from the four nearest of the smaller one, those beyond its edges taken from the edges.
double farthest(const Channels& picture, const Channels& smaller) {
    const auto along = [](int at, int from, int to) {
        const double source = std::clamp((at + 0.5) * to / from - 0.5, 0.0, to - 1.0);
        const int low = std::min(static_cast<int>(source), std::max(to - 2, 0));
        return std::pair{low, source - low};
    };
    double most = 0;
    for (int y = 0; y < picture.height; ++y) {
        const auto [top, down] = along(y, picture.height, smaller.height);
        const int bottom = std::min(top + 1, smaller.height - 1);
        for (int x = 0; x < picture.width; ++x) {
            const auto [left, across] = along(x, picture.width, smaller.width);
            const int right = std::min(left + 1, smaller.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const double upper =
                    smaller.at(left, top)[channel] * (1 - across) + smaller.at(right, top)[channel] * across;
                const double lower = smaller.at(left, bottom)[channel] * (1 - across) +
                                     smaller.at(right, bottom)[channel] * across;
                most =
                    std::max(most, std::abs(upper * (1 - down) + lower * down - picture.at(x, y)[channel]));
            }
        }
    }
    return most;
}

/// The picture as WebP stores it: red, green, blue and alpha, the colour not multiplied by the alpha.
std::string losslessWebp(const Channels& picture) {
    std::vector<std::uint8_t> rgba(picture.pixels.size() * 4);
    for (std::size_t k = 0; k < picture.pixels.size(); ++k) {
        const auto& [blue, green, red, alpha] = picture.pixels[k];
        const auto straight = [alpha](float channel) {
            return static_cast<std::uint8_t>(
                alpha == 0 ? 0 : std::min(255.0F, std::round(channel * 255 / alpha)));
        };
        rgba[4 * k] = straight(red);
        rgba[4 * k + 1] = straight(green);
        rgba[4 * k + 2] = straight(blue);
        rgba[4 * k + 3] = static_cast<std::uint8_t>(alpha);
    }
    std::uint8_t* bytes = nullptr;
    const std::size_t size =
        WebPEncodeLosslessRGBA(rgba.data(), picture.width, picture.height, picture.width * 4, &bytes);
    std::string encoded(reinterpret_cast<const char*>(bytes), size);
    WebPFree(bytes);
    if (!size) throw ArtError("a smaller picture could not be encoded");
    return encoded;
}

std::size_t number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) throw ArtError("not a number: " + std::string(text));
    return value;
}

int run(int count, char** arguments) {
    if (count != 5) {
        std::cerr << "usage: tarsel-smaller PACK OFFSET SIZE OUTPUT\n";
        return 2;
    }
    const Picture baked{.file = arguments[1], .offset = number(arguments[2]), .size = number(arguments[3])};
    const Webp webp(baked);
    if (static_cast<std::size_t>(webp.width()) * webp.height() < leastPixels) return 0;
    const Channels picture = decoded(webp);
    for (const int fraction : {8, 4, 2}) {
        const int width = (picture.width + fraction - 1) / fraction;
        const int height = (picture.height + fraction - 1) / fraction;
        const Channels smaller = shrunk(picture, width, height);
        if (farthest(picture, smaller) > leastSeen) continue;
        std::ofstream(arguments[4], std::ios::binary) << losslessWebp(smaller);
        std::cout << width << ' ' << height << '\n';
        return 0;
    }
    return 0;
}

}  // namespace
}  // namespace tarsel

int main(int count, char** arguments) {
    try {
        return tarsel::run(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << "tarsel-smaller: " << error.what() << '\n';
        return 1;
    }
}
