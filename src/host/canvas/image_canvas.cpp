#include "host/canvas/image_canvas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace tarsel {
namespace {

constexpr std::size_t cacheBytes = 16 << 20;
/// In a very large window the cache grows to this many frames, or it could not hold a single room.
constexpr std::size_t leastCachedFrames = 5;

/// The layers that can show in an area: the topmost that covers it, and those above.
std::span<const Layer> uncovered(const std::vector<Layer>& layers, const Area& area) {
    const auto cover = std::find_if(layers.rbegin(), layers.rend(), [&area](const Layer& layer) {
        return layer.opaque && layer.shown.covers(area);
    });
    return {cover == layers.rend() ? layers.begin() : std::prev(cover.base()), layers.end()};
}

}  // namespace

ImageCanvas::ImageCanvas(std::filesystem::path fonts, Colour ground)
    : sprites_(std::move(fonts)), ground_(toPixel(ground)) {
    setScale(1);
}

void ImageCanvas::resize(int width, int height) {
    const Area area{0, 0, std::max(width, 1), std::max(height, 1)};
    if (area == image_.area()) return;
    sprites_.trim(0);
    image_ = Image(area);
    painted_ = false;
}

void ImageCanvas::setScale(double scale) {
    const Area area = Area::within(Matrix{.a = scale, .d = scale}.apply(stageRect));
    resize(area.w, area.h);
}

void ImageCanvas::forget(const std::vector<std::string>& pictureFiles) {
    sprites_.forget(pictureFiles);
    layers_.clear();  // Their pictures may be among those.
    painted_ = false;
}

void ImageCanvas::draw(const Drawing& drawing) {
    const auto before = std::exchange(layers_, layOut(drawing, image_.area(), sprites_));
    changed_ = painted_ ? differences(before, layers_) : std::vector{image_.area()};
    painted_ = false;  // It stays so if a picture cannot be read.

    std::vector<const Sprite*> needed;
    for (const Area& area : changed_) {
        for (const Layer& layer : uncovered(layers_, area)) {
            if (!layer.shown.intersected(area).empty()) needed.push_back(&layer.sprite);
        }
    }
    const std::size_t budget = std::max(cacheBytes, leastCachedFrames * image_.bytes());
    sprites_.prepare(needed, budget);
    for (const Area& area : changed_) paint(area);
    // What is on show is kept before what was shown earlier, which a turning clip leaves by the hundred.
    std::vector<const Sprite*> shown;
    for (const Layer& layer : layers_) shown.push_back(&layer.sprite);
    sprites_.touch(shown);
    sprites_.trim(budget);
    painted_ = true;
}

void ImageCanvas::paint(const Area& area) {
    const auto layers = uncovered(layers_, area);
    if (layers.empty() || !layers.front().opaque || !layers.front().shown.covers(area))
        image_.fill(area, ground_);
    for (const Layer& layer : layers) {
        const Area part = layer.shown.intersected(area);
        if (part.empty()) continue;
        if (layer.opaque) {
            image_.copy(part, sprites_.image(layer.sprite), layer.x, layer.y);
        } else {
            image_.blend(part, sprites_.image(layer.sprite), layer.x, layer.y, layer.alpha);
        }
    }
}

}  // namespace tarsel
