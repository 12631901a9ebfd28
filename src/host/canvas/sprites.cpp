#include "host/canvas/sprites.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "host/canvas/halo.h"
#include "host/canvas/webp.h"

namespace tarsel {
namespace {

/// More workers would hold more decoded pictures at once, and save little time.
constexpr std::size_t mostWorkers = 3;
/// A lookup walks the entries, so tiny sprites must not pile up without end.
constexpr std::size_t mostEntries = 1024;

/// The missing sprites of one picture, which is decoded once for all of them.
struct Order {
    const Picture* picture;
    std::vector<const Sprite*> sprites;
    const Original* cached = nullptr;
    bool keepDecoded = false;
    Original decoded;
    std::vector<Image> images;

    void fulfil() {
        if (!cached) decoded = decode(*picture);
        for (const Sprite* sprite : sprites) {
            images.push_back(resample(cached ? *cached : decoded, sprite->toPixels, sprite->area));
        }
        if (!keepDecoded) decoded = {};
    }
};

void fulfil(std::vector<Order>& orders) {
    std::ranges::sort(orders, std::greater{}, [](const Order& order) { return order.picture->size; });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < orders.size(); i = next++) orders[i].fulfil();
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(orders.size(), mostWorkers)) {
        others.push_back(std::async(std::launch::async, work));
    }
    work();
    for (auto& other : others) other.get();
}

}  // namespace

Rect Sprites::box(const std::variant<const Picture*, Text>& what, const Matrix& toPixels) {
    const auto* text = std::get_if<Text>(&what);
    return text ? lettering(*text, toPixels).box : std::get<const Picture*>(what)->box;
}

void Sprites::prepare(const std::vector<const Sprite*>& sprites) {
    std::vector<const Sprite*> missing;
    for (const Sprite* sprite : sprites) {
        if (std::holds_alternative<Text>(sprite->what) || sprite->halo || find(*sprite)) continue;
        const auto same = [sprite](const Sprite* other) { return *other == *sprite; };
        if (std::ranges::none_of(missing, same)) missing.push_back(sprite);
    }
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

void Sprites::trim(std::size_t budget) {
    for (std::size_t held = bytes(); held > budget || entries_.size() > mostEntries; entries_.pop_back()) {
        held -= entries_.back().pixels.image.bytes();
    }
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
    fulfil(orders);
    for (Order& order : orders) {
        if (order.keepDecoded) keep({order.picture}, std::move(order.decoded));
        for (std::size_t i = 0; i < order.sprites.size(); ++i)
            keep(*order.sprites[i], {std::move(order.images[i])});
    }
}

}  // namespace tarsel
