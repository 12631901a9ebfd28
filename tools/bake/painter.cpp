#include "bake/painter.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "bake/words.h"

namespace tarsel::bake {
namespace {

using nlohmann::json;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr double pixelsPerUnit = 2;
constexpr double hitCell = 2;
constexpr float webpQuality = 88;
/// The encoder's effort, from 0 to 6: some for the colours, for their size, and the least for the alpha.
constexpr int colourEffort = 2;
constexpr int leastEffort = 0;
/// The encoder's ways of filtering alpha before compressing it: quickly guessed, or the best of all tried.
constexpr int alphaFilteringFast = 1;
constexpr int alphaFilteringBest = 2;
constexpr Rect farthest{-2000, -2000, 6000, 6000};

/// Premultiplied ARGB pixels over a box.
struct Image {
    Rect box;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    unsigned alpha(int x, int y) const { return pixels[y * width + x] >> 24; }
};

void check(bool succeeded, GError*& error) {
    if (succeeded) return;
    const std::string why = error->message;
    g_error_free(error);
    throw BadValue("cannot be drawn: " + why);
}

Handle load(const std::string& attributes, const std::string& content) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' font-family='Caladea' " + attributes +
                            ">" + content + "</svg>";
    GError* error = nullptr;
    Handle handle{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref};
    check(handle != nullptr, error);
    return handle;
}

/// The box round what is drawn, leaving out what filters add.
Rect extentOf(std::string content) {
    for (auto at = content.find(" filter="); at != std::string::npos; at = content.find(" filter=", at))
        content[++at] = 'F';
    const Handle handle = load("width='64' height='64'", "<g id='all'>" + content + "</g>");
    const RsvgRectangle viewport{0, 0, 64, 64};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    GError* error = nullptr;
    check(rsvg_handle_get_geometry_for_layer(handle.get(), "#all", &viewport, &ink, &outline, &error), error);
    return Rect{ink.x, ink.y, ink.width, ink.height}
        .united({outline.x, outline.y, outline.width, outline.height})
        .intersected(farthest);
}

Image render(const std::string& content, const Rect& box, double density) {
    Image image{box, std::max(1, static_cast<int>(std::lround(box.w * density))),
                std::max(1, static_cast<int>(std::lround(box.h * density)))};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const Handle handle = load("preserveAspectRatio='none' viewBox='" + toText(box.x) + " " + toText(box.y) +
                                   " " + toText(box.w) + " " + toText(box.h) + "'",
                               content);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
        cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo{cairo_create(surface.get()),
                                                                   cairo_destroy};
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    GError* error = nullptr;
    check(rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error), error);
    cairo_surface_flush(surface.get());
    return image;
}

/// Without its empty margins, cut on whole stage units.
Image cropped(const Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alpha(x, y) < 2) continue;
            left = std::min(left, x & ~1);
            top = std::min(top, y & ~1);
            right = std::max(right, std::min((x | 1) + 1, image.width));
            bottom = std::min((y | 1) + 1, image.height);
        }
    }
    if (right == 0) return {};
    const double unit = image.box.w / image.width;
    Image cut{
        {image.box.x + left * unit, image.box.y + top * unit, (right - left) * unit, (bottom - top) * unit},
        right - left,
        bottom - top};
    for (int y = top; y < bottom; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        cut.pixels.insert(cut.pixels.end(), row + left, row + right);
    }
    return cut;
}

/// The box, and unless it is solid the lengths of alternating runs of empty and solid cells.
json shapeOf(const Image& image, int pixelsPerCell) {
    const int columns = std::max(1, image.width / pixelsPerCell);
    const int rows = std::max(1, image.height / pixelsPerCell);
    std::vector<int> runs{0};
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int x = (2 * (cell % columns) + 1) * image.width / (2 * columns);
        const int y = (2 * (cell / columns) + 1) * image.height / (2 * rows);
        if ((image.alpha(x, y) >= 128) != (runs.size() % 2 == 0)) runs.push_back(0);
        ++runs.back();
    }
    json shape{{"box", {image.box.x, image.box.y, image.box.w, image.box.h}}};
    if (runs.size() != 2 || runs[0] != 0)
        shape["cells"] = {{"columns", columns}, {"rows", rows}, {"runs", runs}};
    return shape;
}

/// A soft picture, a shadow, a glow or a vignette, is stored smaller if the game, enlarging it again, shows
/// it within these many levels of 255 of how it was drawn: root mean square, at one pixel in a thousand,
/// and at any pixel. Lossy compression alone differs by about as much.
constexpr double softMeanError = 0.5;
constexpr double softRareError = 4;
constexpr double softMostError = 12;
/// Smaller pictures are left as they are: they decode quickly enough.
constexpr std::size_t leastReducedPixels = 1 << 16;

/// The channels of premultiplied pixels, one float each.
struct Channels {
    int width = 0;
    int height = 0;
    std::vector<float> values;  ///< Four for each pixel.

    float* at(int x, int y) { return &values[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const float* at(int x, int y) const { return &values[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

Channels channelsOf(const Image& image) {
    Channels channels{image.width, image.height};
    channels.values.reserve(image.pixels.size() * 4);
    for (const std::uint32_t pixel : image.pixels)
        for (const int shift : {0, 8, 16, 24})
            channels.values.push_back(static_cast<float>(pixel >> shift & 255));
    return channels;
}

/// Source pixel `s` of `from` pixels covers [s, s + 1) of the line, and target pixel `t` of `to` covers
/// [t * from / to, (t + 1) * from / to). Each target pixel takes the mean of what it covers; with `to`
/// larger than `from`, it takes the value between the two source pixels nearest its centre, as the game
/// enlarges a picture.
struct LineMap {
    std::vector<int> first;
    std::vector<std::vector<float>> weights;
};

LineMap lineMap(int from, int to) {
    LineMap map;
    const double scale = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        std::vector<float> weights;
        int first = 0;
        if (to < from) {
            const double low = t * scale, high = (t + 1) * scale;
            first = static_cast<int>(low);
            for (int s = first; s < from && s < high; ++s)
                weights.push_back(
                    static_cast<float>((std::min<double>(s + 1, high) - std::max<double>(s, low)) / scale));
        } else {
            const double centre = std::clamp((t + 0.5) * scale - 0.5, 0.0, from - 1.0);
            first = std::min(static_cast<int>(centre), std::max(from - 2, 0));
            const auto part = static_cast<float>(centre - first);
            weights = from > 1 ? std::vector{1 - part, part} : std::vector{1.0F};
        }
        map.first.push_back(first);
        map.weights.push_back(std::move(weights));
    }
    return map;
}

Channels resized(const Channels& source, int width, int height) {
    const LineMap across = lineMap(source.width, width);
    const LineMap down = lineMap(source.height, height);
    Channels wide{width, source.height,
                  std::vector<float>(static_cast<std::size_t>(width) * source.height * 4)};
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = wide.at(x, y);
            for (std::size_t k = 0; k < across.weights[x].size(); ++k) {
                const float* in = source.at(across.first[x] + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) out[c] += in[c] * across.weights[x][k];
            }
        }
    }
    Channels target{width, height, std::vector<float>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (std::size_t k = 0; k < down.weights[y].size(); ++k) {
            const float weight = down.weights[y][k];
            const float* in = wide.at(0, down.first[y] + static_cast<int>(k));
            float* out = target.at(0, y);
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 4; ++i) out[i] += in[i] * weight;
        }
    }
    return target;
}

/// Whether the enlarged picture shows the original within the errors above.
bool looksTheSame(const Channels& original, const Channels& enlarged) {
    double squares = 0;
    std::vector<float> worst;
    worst.reserve(original.values.size() / 4);
    for (std::size_t i = 0; i < original.values.size(); i += 4) {
        float most = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const float error = std::abs(original.values[i + c] - enlarged.values[i + c]);
            squares += error * error;
            most = std::max(most, error);
        }
        if (most > softMostError) return false;
        worst.push_back(most);
    }
    const auto rare = worst.begin() + static_cast<std::ptrdiff_t>(worst.size() * 999 / 1000);
    std::ranges::nth_element(worst, rare);
    return std::sqrt(squares / static_cast<double>(original.values.size())) <= softMeanError &&
           *rare <= softRareError;
}

/// The picture at an eighth, a quarter or a half of its size, the smallest that looks the same enlarged;
/// or as it is.
Image storedSize(const Image& image) {
    if (image.pixels.size() < leastReducedPixels) return image;
    const Channels original = channelsOf(image);
    for (const int factor : {8, 4, 2}) {
        const int width = (image.width + factor - 1) / factor;
        const int height = (image.height + factor - 1) / factor;
        if (width < 2 || height < 2) continue;
        const Channels small = resized(original, width, height);
        if (!looksTheSame(original, resized(small, image.width, image.height))) continue;
        Image stored{image.box, width, height};
        stored.pixels.reserve(small.values.size() / 4);
        for (std::size_t i = 0; i < small.values.size(); i += 4) {
            std::uint32_t pixel = 0;
            for (std::size_t c = 0; c < 4; ++c)
                pixel |=
                    static_cast<std::uint32_t>(std::lround(std::clamp(small.values[i + c], 0.0F, 255.0F)))
                    << (8 * c);
            stored.pixels.push_back(pixel);
        }
        return stored;
    }
    return image;
}

/// Large pictures are cut into bands of this many rows, which the game decodes side by side on several cores.
/// A multiple of 16, so that the bands' blocks line up with the whole picture's.
constexpr int bandRows = 64;
/// Smaller pictures decode quickly enough whole.
constexpr std::size_t leastBandedPixels = 1 << 19;

/// Rows `top` to `top + rows` of an image whose colours are not multiplied by their alpha, encoded with
/// the encoder's effort `method` and its way `alphaFiltering` of filtering the alpha before compressing it.
std::string encoded(const Image& image, int top, int rows, int method, int alphaFiltering) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, webpQuality) || !WebPPictureInit(&picture))
        throw BadValue("WebP is unusable");
    config.method = method;
    config.alpha_filtering = alphaFiltering;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.width;
    picture.height = rows;
    picture.argb =
        const_cast<std::uint32_t*>(image.pixels.data()) + static_cast<std::ptrdiff_t>(top) * image.width;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture);
    std::string bytes(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) throw BadValue("the picture is too large");
    return bytes;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::size_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 255);
}

bool isAlpha(std::string_view chunk) {
    return chunk.starts_with("ALPH");
}

/// A WebP file's chunks, each with its header and padding, after the file's own header of 12 bytes.
std::vector<std::string_view> chunksOf(const std::string& webp) {
    std::vector<std::string_view> chunks;
    for (std::size_t at = 12; at + 8 <= webp.size();) {
        const std::size_t size = littleEndian(webp, at + 4);
        const std::size_t whole = std::min(8 + size + size % 2, webp.size() - at);
        chunks.emplace_back(webp.data() + at, whole);
        at += whole;
    }
    return chunks;
}

/// `webp` with its alpha chunk in place of its own taken from `alphaFrom`, an encoding of the same picture.
std::string withAlphaOf(const std::string& webp, const std::string& alphaFrom) {
    const std::vector<std::string_view> from = chunksOf(alphaFrom);
    const auto alpha = std::ranges::find_if(from, isAlpha);
    if (alpha == from.end()) return webp;
    std::string joined = webp.substr(0, 12);
    for (const std::string_view chunk : chunksOf(webp)) joined += isAlpha(chunk) ? *alpha : chunk;
    putLittleEndian(joined, 4, joined.size() - 8);
    return joined;
}

/// Rows `top` to `top + rows` of an image whose colours are not multiplied by their alpha.
///
/// The colours are encoded with some effort, for their size. The alpha, which is kept exactly, is encoded
/// with the least: the decoder then needs a byte for each pixel of alpha where it often needs four, and that
/// memory is what sets how many pictures with alpha the game can decode at once.
std::string webpOf(const Image& image, int top, int rows) {
    const std::string colours = encoded(image, top, rows, colourEffort, alphaFilteringFast);
    if (std::ranges::none_of(chunksOf(colours), isAlpha)) return colours;
    return withAlphaOf(colours, encoded(image, top, rows, leastEffort, alphaFilteringBest));
}

/// One WebP image, or for a large picture its bands from the top down, each a WebP image of its own.
std::string webpOf(Image image) {
    for (std::uint32_t& pixel : image.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) {
            return std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    const bool banded = image.pixels.size() >= leastBandedPixels && image.height >= 2 * bandRows;
    const int rows = banded ? bandRows : image.height;
    std::string bytes;
    for (int top = 0; top < image.height; top += rows)
        bytes += webpOf(image, top, std::min(rows, image.height - top));
    return bytes;
}

/// Grown by a margin and out to whole stage units, for a drawing shown at that scale.
Rect withMargin(const Rect& box, double margin, double scale) {
    const double left = std::floor(box.x * scale - margin);
    const double top = std::floor(box.y * scale - margin);
    return {left / scale, top / scale, (std::ceil(box.right() * scale + margin) - left) / scale,
            (std::ceil(box.bottom() * scale + margin) - top) / scale};
}

}  // namespace

json Painter::picture(const std::string& svg, double scale, bool onStage) {
    const auto [known, added] = painted_.try_emplace(toText(scale) + (onStage ? "+" : "-") + svg);
    if (added) known->second = paint(svg, scale, onStage);
    return known->second;
}

json Painter::paint(const std::string& svg, double scale, bool onStage) {
    const std::string content = "<defs>" + document_.definitionsFor(svg) + "</defs>" + svg;
    const Rect extent = extentOf(content);
    if (extent.empty()) return nullptr;

    const bool backdrop = onStage && withMargin(extent, 1, 1).intersected(stageRect) == stageRect;
    const double margin = svg.find(" filter=") == std::string::npos ? 2 : 64;
    const Image image = cropped(
        render(content, backdrop ? stageRect : withMargin(extent, margin, scale), scale * pixelsPerUnit));
    if (image.pixels.empty()) return nullptr;

    const std::string webp = webpOf(storedSize(image));
    json leaf = shapeOf(image, static_cast<int>(hitCell * pixelsPerUnit));
    const bool opaque =
        std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    leaf["picture"] = {{"offset", images_.size()}, {"size", webp.size()}, {"opaque", opaque}};
    images_ += webp;
    return leaf;
}

json Painter::tapArea(const std::string& svg) const {
    const std::string solid =
        "<style>*{fill:#000!important;stroke:none!important;opacity:1!important;fill-opacity:1!important;"
        "filter:none!important;mask:none!important;clip-path:none!important}</style>" +
        svg;
    const Rect extent = extentOf(solid);
    if (extent.empty()) throw BadValue("this tap area has no size");
    return shapeOf(render(solid, extent, 1 / hitCell), 1);
}

}  // namespace tarsel::bake
