#include "host/canvas/layers.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "host/canvas/halo.h"

namespace tarsel {
namespace {

/// A sprite larger than this many frames is made only where it shows.
constexpr std::size_t largestSprite = 2;
/// Beyond this many changed areas, one round them all is cheaper.
constexpr std::size_t mostAreas = 24;

/// The map without its move, and without the rounding errors that would make equal sprites differ.
Matrix aboutOrigin(const Matrix& map) {
    constexpr double steps = 1 << 20;
    const auto tidy = [](double value) { return std::round(value * steps) / steps; };
    return {tidy(map.a), tidy(map.b), tidy(map.c), tidy(map.d)};
}

/// Stacks up the layers of one drawing.
class Stack {
public:
    Stack(const Area& frame, Sprites& sprites)
        : frame_(frame),
          toFrame_{.a = frame.w / stageRect.w, .d = frame.h / stageRect.h},
          sprites_(sprites) {}

    void add(const DrawCommand& command) {
        if (command.glow != glow_) haloPlace_ = std::ssize(layers_);
        glow_ = command.glow;
        const Area mask = Area::within(toFrame_.apply(command.mask)).intersected(frame_);
        const auto layer = place(command, mask);
        if (!layer) return;
        // The pictures of one glowing clip follow each other, and all their halos go beneath the first.
        if (glow_) layers_.insert(layers_.begin() + haloPlace_++, haloOf(*layer, mask));
        layers_.push_back(*layer);
    }

    std::vector<Layer> visible() && {
        std::vector<Area> covers;
        std::vector<Layer> kept;
        for (Layer& layer : std::views::reverse(layers_)) {
            const auto hides = [&layer](const Area& cover) { return cover.covers(layer.shown); };
            if (layer.shown.empty() || std::ranges::any_of(covers, hides)) continue;
            if (layer.opaque) covers.push_back(layer.shown);
            kept.push_back(std::move(layer));
        }
        std::ranges::reverse(kept);
        return kept;
    }

private:
    std::optional<Layer> place(const DrawCommand& command, const Area& mask) {
        const Matrix map = toFrame_ * command.toStage;
        const Matrix toPixels = aboutOrigin(map);
        const auto alpha =
            static_cast<unsigned>(std::lround(std::clamp(command.alpha, 0.0, 1.0) * fullAlpha));
        if (alpha == 0 || !toPixels.invertible()) return std::nullopt;

        const Area origin = Area::within({map.e, map.f, 2, 2});
        Area area = Area::around(toPixels.apply(sprites_.box(command.what, toPixels)));
        if (area.pixels() > largestSprite * frame_.pixels())
            area = area.intersected(mask.moved(-origin.x, -origin.y));
        if (area.empty() || origin.empty()) return std::nullopt;

        const auto* picture = std::get_if<const Picture*>(&command.what);
        return Layer{.x = origin.x,
                     .y = origin.y,
                     .shown = area.moved(origin.x, origin.y).intersected(mask),
                     .alpha = alpha,
                     .opaque = picture && (*picture)->opaque && alpha == fullAlpha && upright(toPixels),
                     .sprite = {command.what, toPixels, area}};
    }

    Layer haloOf(Layer layer, const Area& mask) const {
        Glow& halo = layer.sprite.halo.emplace(*glow_);
        halo.blur *= toFrame_.d;
        layer.shown = layer.sprite.area.grown(haloReach(halo)).moved(layer.x, layer.y).intersected(mask);
        layer.opaque = false;
        return layer;
    }

    Area frame_;
    Matrix toFrame_;
    Sprites& sprites_;
    std::vector<Layer> layers_;
    std::optional<Glow> glow_;
    std::ptrdiff_t haloPlace_ = 0;
};

/// Adds an area to some that do not overlap, joining it with each that it meets.
void join(std::vector<Area>& areas, Area area) {
    const auto meets = [&area](const Area& other) { return !other.intersected(area).empty(); };
    for (auto met = std::ranges::find_if(areas, meets); met != areas.end();
         met = std::ranges::find_if(areas, meets)) {
        area = area.united(*met);
        areas.erase(met);
    }
    if (areas.size() == mostAreas) {
        for (const Area& other : areas) area = area.united(other);
        areas.clear();
    }
    areas.push_back(area);
}

}  // namespace

std::vector<Layer> layOut(const Drawing& drawing, const Area& frame, Sprites& sprites) {
    Stack stack(frame, sprites);
    for (const DrawCommand& command : drawing) stack.add(command);
    return std::move(stack).visible();
}

std::vector<Area> differences(const std::vector<Layer>& before, const std::vector<Layer>& after) {
    // Layers that both stacks have, in the same order, change nothing. All the others do.
    std::vector<Area> areas;
    auto unmatched = before.begin();
    for (const Layer& layer : after) {
        const auto match = std::find(unmatched, before.end(), layer);
        if (match == before.end()) {
            join(areas, layer.shown);
            continue;
        }
        while (unmatched != match) join(areas, unmatched++->shown);
        ++unmatched;
    }
    while (unmatched != before.end()) join(areas, unmatched++->shown);
    return areas;
}

}  // namespace tarsel
