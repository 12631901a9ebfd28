// Finds whether a baked picture is even enough to be kept at a fraction of its size, and if so writes it that
// way. A wash of one colour over the whole stage shows nothing that it would lose when drawn larger again,
// each of its pixels copied over a square of the stage's, and at an eighth of its width and height it holds
// a sixty-fourth of the memory. The web page keeps its decoded pictures within a budget, and a full-stage
// wash costs as much of it as a room's view.
//
//   tarsel-smaller PACK OFFSET SIZE OUTPUT
//
// writes OUTPUT, a lossless WebP image, and prints its width and height, if the picture is even enough at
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
constexpr double leastSeen = 2;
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

/// The most that a channel of the picture differs from the smaller one drawn at the picture's size, each of
/// its pixels from the one that it falls in, unblended: blending a picture drawn larger costs a phone's
/// processor as much as decoding it, where copying costs nothing.
double farthest(const Channels& picture, const Channels& smaller) {
    double most = 0;
    for (int y = 0; y < picture.height; ++y) {
        const int sy = static_cast<int>((y + 0.5) * smaller.height / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const int sx = static_cast<int>((x + 0.5) * smaller.width / picture.width);
            for (int channel = 0; channel < 4; ++channel)
                most =
                    std::max<double>(most, std::abs(smaller.at(sx, sy)[channel] - picture.at(x, y)[channel]));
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
