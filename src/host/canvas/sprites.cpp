#include "host/canvas/sprites.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "host/canvas/halo.h"
#include "host/canvas/webp.h"
#include "host/canvas/workers.h"

namespace tarsel {
namespace {

/// Pictures are decoded together only while together they take no more than this, unless one is larger.
constexpr std::size_t mostDecodingBytes = 16 << 20;
/// The art is baked at twice the stage's size.
constexpr double bakedPixelsPerUnit = 2;
/// A lookup walks the entries, so tiny sprites must not pile up without end.
constexpr std::size_t mostEntries = 1024;

/// The missing sprites of one picture, which is decoded once for all of them.
struct Order {
    const Picture* picture;
    std::vector<const Sprite*> sprites;
    const Original* cached = nullptr;
    bool keepDecoded = false;
    std::optional<Webp> webp;
    Original decoded;
    std::vector<Resampling> resamplings;
    std::vector<Image> images;

    /// About what the decoded picture takes.
    std::size_t decodingBytes() const {
        if (cached) return 0;
        const double pixels = picture->box.w * picture->box.h * bakedPixelsPerUnit * bakedPixelsPerUnit;
        return static_cast<std::size_t>(pixels) * sizeof(Pixel);
    }
};

/// A band of a picture to decode.
struct BandOrder {
    Order* order;
    std::size_t band;
};

/// A part of a sprite to make.
struct PartOrder {
    Resampling* resampling;
    std::size_t part;
};

/// Reads and decodes the pictures, then makes their sprites, each step shared among the workers. Of a large
/// picture, only the bands that its sprites show are decoded.
void fulfil(std::span<Order> orders) {
    Workers& workers = pictureWorkers();
    workers.share(orders.size(), [&orders](std::size_t k) {
        Order& order = orders[k];
        if (order.cached) return;
        order.webp.emplace(*order.picture);
        order.decoded = order.webp->blank();
    });

    std::vector<BandOrder> bands;
    std::vector<PartOrder> parts;
    for (Order& order : orders) {
        const Original& source = order.cached ? *order.cached : order.decoded;
        int top = order.keepDecoded ? 0 : source.image.area().h;
        int bottom = order.keepDecoded ? source.image.area().h : 0;
        order.resamplings.reserve(order.sprites.size());
        for (const Sprite* sprite : order.sprites) {
            const Resampling& resampling =
                order.resamplings.emplace_back(source, sprite->toPixels, sprite->area);
            top = std::min(top, resampling.sourceRows().first);
            bottom = std::max(bottom, resampling.sourceRows().second);
        }
        for (std::size_t band = 0; order.webp && band < order.webp->bands(); ++band) {
            if (order.webp->bottom(band) > top && order.webp->top(band) < bottom)
                bands.push_back({&order, band});
        }
        for (Resampling& resampling : order.resamplings) {
            for (std::size_t part = 0; part < resampling.parts(); ++part)
                parts.push_back({&resampling, part});
        }
    }
    workers.share(bands.size(), [&bands](std::size_t k) {
        bands[k].order->webp->decode(bands[k].band, bands[k].order->decoded);
    });
    workers.share(parts.size(), [&parts](std::size_t k) { parts[k].resampling->make(parts[k].part); });

    for (Order& order : orders) {
        for (Resampling& resampling : order.resamplings) order.images.push_back(std::move(resampling).take());
        order.resamplings.clear();
        order.webp.reset();
        if (!order.keepDecoded) order.decoded = {};
    }
}

}  // namespace

Rect Sprites::box(const std::variant<const Picture*, Text>& what, const Matrix& toPixels) {
    const auto* text = std::get_if<Text>(&what);
    return text ? lettering(*text, toPixels).box : std::get<const Picture*>(what)->box;
}

void Sprites::prepare(const std::vector<const Sprite*>& sprites, std::size_t budget) {
    std::vector<const Sprite*> missing;
    std::size_t incoming = 0;
    for (const Sprite* sprite : sprites) {
        // Each that is found goes to the front, where the trim below leaves it.
        if (find(*sprite) || std::holds_alternative<Text>(sprite->what) || sprite->halo) continue;
        const auto same = [sprite](const Sprite* other) { return *other == *sprite; };
        if (std::ranges::none_of(missing, same)) {
            missing.push_back(sprite);
            incoming += sprite->area.pixels() * sizeof(Pixel);
        }
    }
    // Room is made before, not after: a new view would otherwise arrive on top of a full cache.
    trim(budget - std::min(budget, incoming), sprites.size());
    makePictures(missing);
}

const Image& Sprites::image(const Sprite& sprite) {
    if (const Original* cached = find(sprite)) return cached->image;
    if (sprite.halo) {
        return keep(sprite, {halo(image({sprite.what, sprite.toPixels, sprite.area}), *sprite.halo)}).image;
    }
    if (const auto* text = std::get_if<Text>(&sprite.what)) {
        return keep(sprite, {resample(lettering(*text, sprite.toPixels), sprite.toPixels, sprite.area)})
            .image;
    }
    makePictures({&sprite});
    return find(sprite)->image;
}

void Sprites::touch(const std::vector<const Sprite*>& sprites) {
    for (const Sprite* sprite : sprites) find(*sprite);
}

void Sprites::trim(std::size_t budget, std::size_t kept) {
    for (std::size_t held = bytes();
         (held > budget || entries_.size() > mostEntries) && entries_.size() > kept; entries_.pop_back()) {
        held -= entries_.back().pixels.image.bytes();
    }
}

void Sprites::forget(const std::vector<std::string>& pictureFiles) {
    entries_.remove_if([&pictureFiles](const Entry& entry) {
        const auto* picture = std::get_if<const Picture*>(&entry.sprite.what);
        return picture && std::ranges::find(pictureFiles, (*picture)->file) != pictureFiles.end();
    });
}

std::size_t Sprites::bytes() const {
    std::size_t sum = 0;
    for (const Entry& entry : entries_) sum += entry.pixels.image.bytes();
    return sum;
}

const Original* Sprites::find(const Sprite& sprite) {
    const auto entry = std::ranges::find(entries_, sprite, &Entry::sprite);
    if (entry == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, entry);
    return &entry->pixels;
}

const Original& Sprites::keep(Sprite sprite, Original pixels) {
    entries_.push_front({std::move(sprite), std::move(pixels)});
    return entries_.front().pixels;
}

const Original& Sprites::lettering(const Text& text, const Matrix& toPixels) {
    const Sprite original{text, toPixels};
    if (const Original* cached = find(original)) return *cached;
    const double scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    return keep(original, typesetter_.set(text, scale));
}

void Sprites::makePictures(const std::vector<const Sprite*>& sprites) {
    std::vector<Order> orders;
    for (const Sprite* sprite : sprites) {
        const auto* picture = std::get<const Picture*>(sprite->what);
        const auto order = std::ranges::find(orders, picture, &Order::picture);
        if (order != orders.end()) {
            order->sprites.push_back(sprite);
            continue;
        }
        // Most pictures are only ever shown one way. One that is wanted a second way is turning or
        // growing, and its original is worth the room.
        const Original* cached = find({picture});
        const auto shown = [sprite](const Entry& entry) { return entry.sprite.what == sprite->what; };
        orders.push_back({picture, {sprite}, cached, !cached && std::ranges::any_of(entries_, shown)});
    }
    // The largest first, each batch as many as fit in the room for decoding, so that several large pictures
    // are not all held at once.
    std::ranges::sort(orders, std::greater{}, &Order::decodingBytes);
    for (auto batch = orders.begin(); batch != orders.end();) {
        auto end = std::next(batch);
        for (std::size_t bytes = batch->decodingBytes();
             end != orders.end() && bytes + end->decodingBytes() <= mostDecodingBytes; ++end) {
            bytes += end->decodingBytes();
        }
        fulfil({batch, end});
        batch = end;
    }
    for (Order& order : orders) {
        if (order.keepDecoded) keep({order.picture}, std::move(order.decoded));
        for (std::size_t i = 0; i < order.sprites.size(); ++i)
            keep(*order.sprites[i], {std::move(order.images[i])});
    }
}

}  // namespace tarsel
