#include "host/canvas/sprites.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "host/canvas/halo.h"
#include "host/canvas/webp.h"

namespace tarsel {
namespace {

/// More workers would hold more decoded pictures at once, and save little time.
constexpr std::size_t mostWorkers = 3;
/// Pictures are decoded side by side only while together they take no more than this.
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
    Original decoded;
    std::vector<Image> images;

    /// About what the decoded picture takes.
    std::size_t decodingBytes() const {
        if (cached) return 0;
        const double pixels = picture->box.w * picture->box.h * bakedPixelsPerUnit * bakedPixelsPerUnit;
        return static_cast<std::size_t>(pixels) * sizeof(Pixel);
    }

    void fulfil() {
        if (!cached) decoded = decode(*picture);
        for (const Sprite* sprite : sprites) {
            images.push_back(resample(cached ? *cached : decoded, sprite->toPixels, sprite->area));
        }
        if (!keepDecoded) decoded = {};
    }
};

/// Keeps the workers from decoding more than `mostDecodingBytes` at once, unless one picture is larger.
class DecodingRoom {
public:
    class Place {
    public:
        Place(DecodingRoom& room, std::size_t bytes) : room_(room), bytes_(bytes) {
            std::unique_lock lock(room_.mutex_);
            room_.left_.wait(
                lock, [this] { return room_.used_ == 0 || room_.used_ + bytes_ <= mostDecodingBytes; });
            room_.used_ += bytes_;
        }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place() {
            {
                const std::lock_guard lock(room_.mutex_);
                room_.used_ -= bytes_;
            }
            room_.left_.notify_all();
        }

    private:
        DecodingRoom& room_;
        std::size_t bytes_;
    };

private:
    std::mutex mutex_;
    std::condition_variable left_;
    std::size_t used_ = 0;
};

void fulfil(std::vector<Order>& orders) {
    std::ranges::sort(orders, std::greater{}, [](const Order& order) { return order.picture->size; });
    std::atomic<std::size_t> next = 0;
    DecodingRoom room;
    const auto work = [&] {
        for (std::size_t i = next++; i < orders.size(); i = next++) {
            const DecodingRoom::Place place(room, orders[i].decodingBytes());
            orders[i].fulfil();
        }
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
