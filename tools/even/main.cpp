// Tells whether a baked picture is one colour all over, such as a wash that dims the stage, and
// which. The web page fills such a picture's place with its colour: it decodes nothing, keeps nothing in its
// budget of pictures, and a fill costs the phone's processor less than laying the picture's pixels.
//
//   tarsel-even PACK OFFSET SIZE
//
// prints the colour as red, green, blue and alpha, from 0 to 255 and not multiplied by the alpha, if no
// channel of any pixel is more than two levels from it, with the colour multiplied by the alpha as it is when
// laid over the stage; else it prints nothing.

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string_view>

#include "host/canvas/webp.h"
#include "timeline/symbol.h"

namespace tarsel {
namespace {

/// How far a channel may be from the colour, out of 255.
constexpr unsigned leastSeen = 2;

std::size_t number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) throw ArtError("not a number: " + std::string(text));
    return value;
}

int run(int count, char** arguments) {
    if (count != 4) {
        std::cerr << "usage: tarsel-even PACK OFFSET SIZE\n";
        return 2;
    }
    const Picture baked{.file = arguments[1], .offset = number(arguments[2]), .size = number(arguments[3])};
    const Webp webp(baked);
    // Each channel's least and most, blue, green, red and alpha, as a pixel holds them.
    std::array<unsigned, 4> least{255, 255, 255, 255};
    std::array<unsigned, 4> most{};
    for (std::size_t band = 0; band < webp.bands(); ++band) {
        const Image image = webp.decode(band);
        for (int y = 0; y < image.area().h; ++y) {
            const Pixel* row = image.at(0, y);
            for (int x = 0; x < image.area().w; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    const unsigned value = row[x] >> (8 * channel) & 255;
                    least[channel] = std::min(least[channel], value);
                    most[channel] = std::max(most[channel], value);
                }
            }
        }
        for (int channel = 0; channel < 4; ++channel) {
            if (most[channel] - least[channel] > 2 * leastSeen) return 0;
        }
    }
    const auto middle = [&](int channel) { return (least[channel] + most[channel] + 1) / 2; };
    const unsigned alpha = middle(3);
    const auto straight = [alpha](unsigned channel) {
        return alpha == 0 ? 0 : std::min(255U, (channel * 255 + alpha / 2) / alpha);
    };
    std::cout << straight(middle(2)) << ' ' << straight(middle(1)) << ' ' << straight(middle(0)) << ' '
              << alpha << '\n';
    return 0;
}

}  // namespace
}  // namespace tarsel

int main(int count, char** arguments) {
    try {
        return tarsel::run(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << "tarsel-even: " << error.what() << '\n';
        return 1;
    }
}
