#include "host/canvas/image_canvas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "host/canvas/workers.h"

namespace tarsel {
namespace {

constexpr std::size_t cacheBytes = 16 << 20;
/// In a very large window the cache grows to this many frames, or it could not hold a single room.
constexpr std::size_t leastCachedFrames = 5;
/// Large changes are painted in strips of this many rows, side by side.
constexpr int stripRows = 32;
/// Fewer changed pixels than this are painted by the drawing thread alone.
constexpr std::size_t pixelsForWorkers = 1 << 16;

/// The layers that can show in an area: the topmost that covers it, and those above.
std::span<const Layer> uncovered(const std::vector<Layer>& layers, const Area& area) {
    const auto cover = std::find_if(layers.rbegin(), layers.rend(), [&area](const Layer& layer) {
        return layer.opaque && layer.shown.covers(area);
    });
    return {cover == layers.rend() ? layers.begin() : std::prev(cover.base()), layers.end()};
}

std::size_t pixels(const std::vector<Area>& areas) {
    std::size_t sum = 0;
    for (const Area& area : areas) sum += area.pixels();
    return sum;
}

}  // namespace

ImageCanvas::ImageCanvas(std::filesystem::path fonts, Colour ground)
    : sprites_(std::move(fonts)), ground_(toPixel(ground)) {
    setScale(1);
}

void ImageCanvas::resize(int width, int height) {
    const Area area{0, 0, std::max(width, 1), std::max(height, 1)};
    if (area == area_) return;
    sprites_.trim(0);
    area_ = area;
    frames_[shown_] = {Image(area)};
    frames_[1 - shown_] = {};
}

void ImageCanvas::setScale(double scale) {
    const Area area = Area::within(Matrix{.a = scale, .d = scale}.apply(stageRect));
    resize(area.w, area.h);
}

void ImageCanvas::forget(const std::vector<std::string>& pictureFiles) {
    sprites_.forget(pictureFiles);
    // Their pictures may be among those that the frames show.
    for (Frame& frame : frames_) frame = {std::move(frame.image)};
}

void ImageCanvas::draw(const Drawing& drawing) {
    std::vector<Layer> layers = layOut(drawing, area_, sprites_);
    const auto changes = [&layers, this](const Frame& frame) {
        return frame.painted ? differences(frame.layers, layers) : std::vector{area_};
    };
    changed_ = changes(frames_[shown_]);
    std::vector<Area> painting = changed_;
    std::size_t laidOver = layers.size();  // The layers from this one up are laid over whole.
    // A large change is painted on the spare frame, so that the one on show stays for coming back to. If
    // the spare too needs much, and the drawing only adds layers on top of the one on show, such as a
    // close-up over the room, they are laid over a copy of it.
    if (2 * pixels(changed_) >= area_.pixels()) {
        const Frame& onShow = frames_[shown_];
        Frame& spare = frames_[1 - shown_];
        std::vector<Area> spareChanges = changes(spare);
        const bool onTop = onShow.painted && onShow.layers.size() <= layers.size() &&
                           std::equal(onShow.layers.begin(), onShow.layers.end(), layers.begin());
        const bool overCopy = onTop && 4 * pixels(spareChanges) >= area_.pixels();
        if (overCopy || pixels(spareChanges) <= pixels(changed_)) {
            if (spare.image.area() != area_) spare.image = Image(area_);
            if (overCopy) {
                spare.image.copy(area_, onShow.image, 0, 0);
                laidOver = onShow.layers.size();
                painting.clear();
            } else {
                painting = std::move(spareChanges);
            }
            shown_ = 1 - shown_;
        }
    }
    Frame& frame = frames_[shown_];
    frame.layers = std::move(layers);
    frame.painted = false;  // It stays so if a picture cannot be read.

    std::vector<const Sprite*> needed;
    for (const Area& area : painting) {
        for (const Layer& layer : uncovered(frame.layers, area)) {
            if (!layer.shown.intersected(area).empty()) needed.push_back(&layer.sprite);
        }
    }
    for (std::size_t k = laidOver; k < frame.layers.size(); ++k) needed.push_back(&frame.layers[k].sprite);
    const std::size_t budget = std::max(cacheBytes, leastCachedFrames * frame.image.bytes());
    sprites_.prepare(needed, budget);
    paint(frame, painting, laidOver);
    // What is on show is kept before what was shown earlier, which a turning clip leaves by the hundred.
    std::vector<const Sprite*> shown;
    for (const Layer& layer : frame.layers) shown.push_back(&layer.sprite);
    sprites_.touch(shown);
    sprites_.trim(budget);
    frame.painted = true;
}

void ImageCanvas::paint(Frame& frame, const std::vector<Area>& areas, std::size_t laidOver) {
    // The pixels of each layer are found first, since finding them changes the cache; then the frame is
    // painted in strips of rows, side by side.
    std::vector<const Image*> images(frame.layers.size());
    const auto find = [&](const Layer& layer) {
        const Image*& image = images[&layer - frame.layers.data()];
        if (!image) image = &sprites_.image(layer.sprite);
    };
    struct Strip {
        Area area;
        bool over = false;  ///< Whether it lays the layers from `laidOver` up, and not all that show there.
    };
    std::vector<Strip> strips;
    const auto cut = [&strips](const Area& area, bool over) {
        for (int top = area.y; top < area.bottom(); top += stripRows)
            strips.push_back({{area.x, top, area.w, std::min(stripRows, area.bottom() - top)}, over});
    };
    for (const Area& area : areas) {
        for (const Layer& layer : uncovered(frame.layers, area)) {
            if (!layer.shown.intersected(area).empty()) find(layer);
        }
        cut(area, false);
    }
    if (laidOver < frame.layers.size()) {
        for (std::size_t k = laidOver; k < frame.layers.size(); ++k) find(frame.layers[k]);
        cut(area_, true);
    }
    const auto lay = [&frame, &images](const Layer& layer, const Area& part) {
        if (part.empty()) return;
        const Image& source = *images[&layer - frame.layers.data()];
        if (layer.opaque) {
            frame.image.copy(part, source, layer.x, layer.y);
        } else {
            frame.image.blend(part, source, layer.x, layer.y, layer.alpha);
        }
    };
    const auto paintStrip = [&](std::size_t k) {
        const Area& area = strips[k].area;
        if (strips[k].over) {
            for (std::size_t layer = laidOver; layer < frame.layers.size(); ++layer)
                lay(frame.layers[layer], frame.layers[layer].shown.intersected(area));
            return;
        }
        const auto layers = uncovered(frame.layers, area);
        if (layers.empty() || !layers.front().opaque || !layers.front().shown.covers(area))
            frame.image.fill(area, ground_);
        for (const Layer& layer : layers) lay(layer, layer.shown.intersected(area));
    };
    // Waking the workers for a few small strips would cost more than painting them.
    std::size_t pixels = 0;
    for (const Strip& strip : strips) pixels += strip.area.pixels();
    if (pixels < pixelsForWorkers) {
        for (std::size_t k = 0; k < strips.size(); ++k) paintStrip(k);
    } else {
        pictureWorkers().share(strips.size(), paintStrip);
    }
}

}  // namespace tarsel
