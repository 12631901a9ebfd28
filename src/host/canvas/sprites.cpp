#include "host/canvas/sprites.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "host/canvas/halo.h"
#include "host/canvas/webp.h"
#include "host/canvas/workers.h"

namespace tarsel {
namespace {

/// The bands that are decoded and not yet used up, with what the decoder takes for those that it is
/// decoding, take no more than this, unless one band is larger.
constexpr std::size_t mostDecodedBytes = 16 << 20;
/// What the decoder takes for its own work, for each pixel that it decodes: about a byte and a half for a
/// picture's colours, and for its alpha about two more in a large picture, up to ten in a small one. Alpha is
/// counted high: counted lower, more pictures with alpha are decoded at once, and the peak rises with them.
constexpr std::size_t workingOpaque = 2;
constexpr std::size_t workingWithAlpha = 10;
/// Enough for each worker to decode a band while those decoded before wait for the parts that read them.
constexpr std::size_t slotsForEachWorker = 4;
/// A lookup walks the entries, so tiny sprites must not pile up without end.
constexpr std::size_t mostEntries = 1024;

/// The bytes that a picture's original can take: it is baked at two pixels to the stage's unit, or fewer.
std::size_t largestOriginal(const Picture& picture) {
    return static_cast<std::size_t>(std::ceil(2 * picture.box.w) * std::ceil(2 * picture.box.h)) *
           sizeof(Pixel);
}

/// Memory for the bands of one making, in slots of one size that the bands take in turn: taking pages
/// anew for each band would cost more than decoding it. A slot that no band is left to take gives its pages
/// back at once, so that the slots hold no more than the bands would.
class Slots {
public:
    /// Each slot begins on a page of its own, so that its pages can go back.
    Slots(std::size_t slotBytes, std::size_t count)
        : slotBytes_(wholePages(slotBytes)), count_(count), bytes_(slotBytes_ * count) {
        void* const memory =
            mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        memory_ = static_cast<char*>(memory);
    }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() { munmap(memory_, bytes_); }

    /// A slot of `slotBytes`, or none if all are taken.
    Pixel* take() {
        for (std::vector<Pixel*>* free : {&warm_, &cold_}) {
            if (free->empty()) continue;
            Pixel* const slot = free->back();
            free->pop_back();
            return slot;
        }
        return used_ < count_ ? reinterpret_cast<Pixel*>(memory_ + slotBytes_ * used_++) : nullptr;
    }
    /// `wanted`: how many bands may still take a slot.
    void give(Pixel* slot, std::size_t wanted) {
        if (warm_.size() < wanted) {
            warm_.push_back(slot);
            return;
        }
        madvise(slot, slotBytes_, MADV_DONTNEED);
        cold_.push_back(slot);
    }

private:
    std::size_t slotBytes_;
    std::size_t count_;
    std::size_t bytes_;
    char* memory_ = nullptr;
    std::size_t used_ = 0;
    std::vector<Pixel*> warm_;  ///< Free, with their pages.
    std::vector<Pixel*> cold_;  ///< Free, with their pages given back.
};

/// The missing sprites of one picture, which is decoded once for all of them.
struct Order {
    const Picture* picture;
    std::vector<const Sprite*> sprites;
    const Original* cached = nullptr;
    bool keepDecoded = false;
    std::optional<Webp> webp;
    Rows rows;                 ///< Of the cached original, or of the bands as they are decoded.
    std::vector<Image> bands;  ///< Each is let go once the parts that read it are made.
    std::vector<Resampling> resamplings;
    Original decoded;  ///< If it is kept: the bands are decoded into its rows.
};

/// Shares out among the workers the bands of pictures to decode and the parts of sprites to make from them,
/// each part as soon as the bands that it reads are there, and each band let go as soon as they are made.
/// So a view of several large pictures is made without ever holding all of them whole.
class Making {
public:
    explicit Making(std::span<Order> orders);
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
    ~Making();
    /// Takes on bands and parts until all are done. Each worker calls it.
    void work();
    std::size_t tasks() const { return bands_.size() + parts_.size(); }
    void rethrow() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    struct Part;
    struct Band {
        Order* order;
        std::size_t index;
        std::size_t bytes;
        std::size_t working = 0;  ///< What the decoder takes beside, while it decodes.
        int readers = 0;          ///< The parts that are still to read it.
        bool decoded = false;
        bool slotted = false;  ///< Whether it is decoded into a slot.
        Pixel* slot = nullptr;
        std::vector<Part*> parts;  ///< Those that read it.
    };
    struct Part {
        Resampling* resampling;
        std::size_t index;
        std::vector<Band*> reads;
        std::size_t waiting = 0;  ///< The bands that it reads and that are not decoded yet.
    };

    void decode(Band& band);
    void make(Part& part);

    std::vector<Band> bands_;
    std::vector<Part> parts_;
    std::deque<Part*> ready_;  ///< Parts whose bands are all decoded, in the order that they became so.
    /// The order in which bands are begun: the largest first, since the making ends with the last, and a
    /// picture too small to be baked in bands is decoded whole.
    std::vector<std::size_t> begun_;
    std::size_t nextBand_ = 0;
    std::size_t partsLeft_ = 0;
    std::size_t held_ = 0;     ///< The bytes of the bands that are decoding or waiting for readers.
    std::size_t working_ = 0;  ///< What the decoder takes beside for the bands that are decoding.
    std::optional<Slots> slots_;
    std::size_t slottedLeft_ = 0;  ///< The bands that are to be decoded into a slot and are not begun.
    std::size_t running_ = 0;
    std::exception_ptr failure_;
    std::mutex mutex_;
    std::condition_variable changed_;
};

Making::Making(std::span<Order> orders) {
    for (Order& order : orders) {
        if (!order.webp) continue;
        for (std::size_t k = 0; k < order.webp->bands(); ++k) {
            const auto rows = static_cast<std::size_t>(order.webp->bottom(k) - order.webp->top(k));
            const std::size_t pixels = rows * order.webp->width();
            bands_.push_back({&order, k, pixels * sizeof(Pixel),
                              pixels * (order.picture->opaque ? workingOpaque : workingWithAlpha)});
        }
    }
    for (Band* band = bands_.data(); Order & order : orders) {
        const std::size_t count = order.webp ? order.webp->bands() : 0;
        const std::span<Band> own{band, count};
        band += count;
        for (Resampling& resampling : order.resamplings) {
            for (std::size_t k = 0; k < resampling.parts(); ++k) {
                const auto [top, bottom] = resampling.sourceRows(k);
                Part& part = parts_.emplace_back(Part{&resampling, k});
                for (Band& read : own) {
                    if (order.webp->bottom(read.index) <= top || order.webp->top(read.index) >= bottom)
                        continue;
                    part.reads.push_back(&read);
                    ++read.readers;
                }
            }
        }
        // The original that is kept needs every band.
        if (order.keepDecoded)
            for (Band& read : own) ++read.readers;
    }
    partsLeft_ = parts_.size();
    for (Part& part : parts_) {
        part.waiting = part.reads.size();
        for (Band* read : part.reads) read->parts.push_back(&part);
        if (part.waiting == 0) ready_.push_back(&part);
    }
    begun_.resize(bands_.size());
    std::iota(begun_.begin(), begun_.end(), std::size_t{0});
    std::ranges::stable_sort(begun_, std::greater{}, [this](std::size_t k) { return bands_[k].bytes; });
    // The bands of large pictures take slots the size of the largest; the bands of a kept original are
    // decoded into it.
    std::size_t slotBytes = 0;
    for (Band& band : bands_) {
        band.slotted = band.order->webp->bands() > 1 && !band.order->keepDecoded;
        if (band.slotted) slotBytes = std::max(slotBytes, band.bytes);
    }
    for (const Band& band : bands_) slottedLeft_ += band.slotted && band.readers > 0;
    if (slottedLeft_ > 0) {
        const std::size_t count =
            std::min(mostDecodedBytes / slotBytes, slotsForEachWorker * pictureWorkers().threads());
        slots_.emplace(slotBytes, std::clamp<std::size_t>(count, 1, slottedLeft_));
    }
}

Making::~Making() {
    // None may look at a slot once the slots are gone.
    for (Band& band : bands_) {
        if (band.slot) band.order->bands[band.index] = {};
    }
}

void Making::work() {
    std::unique_lock lock(mutex_);
    while (!failure_) {
        // A band that none reads is not decoded.
        while (nextBand_ < bands_.size() && bands_[begun_[nextBand_]].readers == 0) ++nextBand_;
        if (partsLeft_ == 0 && nextBand_ == bands_.size() && running_ == 0) break;
        Part* part = ready_.empty() ? nullptr : ready_.front();
        Band* band = nextBand_ < bands_.size() ? &bands_[begun_[nextBand_]] : nullptr;
        // Beyond the room for bands, only if nothing else can go on.
        const std::size_t adds = band ? band->bytes + working_ + band->working : 0;
        if (band && held_ > 0 && held_ + adds > mostDecodedBytes && (part || running_ > 0)) band = nullptr;
        Pixel* const slot = !part && band && band->slotted ? slots_->take() : nullptr;
        // A band that finds no slot waits for one, unless nothing else can go on.
        if (band && band->slotted && !slot && running_ > 0) band = nullptr;
        if (!part && !band) {
            changed_.wait(lock);
            continue;
        }
        ++running_;
        if (part) {
            ready_.pop_front();
        } else {
            ++nextBand_;
            held_ += band->bytes;
            working_ += band->working;
            band->slot = slot;
            if (band->slotted) --slottedLeft_;
        }
        lock.unlock();
        try {
            part ? make(*part) : decode(*band);
        } catch (...) {
            lock.lock();
            failure_ = std::current_exception();
            --running_;
            changed_.notify_all();
            return;
        }
        lock.lock();
        --running_;
        if (part) {
            --partsLeft_;
            for (Band* read : part->reads) {
                if (--read->readers > 0) continue;
                read->order->bands[read->index] = {};
                if (read->slot) slots_->give(std::exchange(read->slot, nullptr), slottedLeft_);
                held_ -= read->bytes;
            }
        } else {
            band->decoded = true;
            working_ -= band->working;
            for (Part* reader : band->parts) {
                if (--reader->waiting == 0) ready_.push_back(reader);
            }
        }
        changed_.notify_all();
    }
    changed_.notify_all();
}

void Making::decode(Band& band) {
    Order& order = *band.order;
    const int top = order.webp->top(band.index);
    const Area area{0, 0, order.webp->width(), order.webp->bottom(band.index) - top};
    Image into;
    if (band.slot) into = Image(area, band.slot);
    if (order.keepDecoded) into = Image(area, order.decoded.image.at(0, top));
    Image& image = order.bands[band.index] = order.webp->decode(band.index, std::move(into));
    order.rows.lay(order.webp->top(band.index), image);
}

void Making::make(Part& part) {
    part.resampling->make(part.index);
}

/// Reads the pictures and lays out their sprites, then decodes and makes them, all with the workers.
void fulfil(std::span<Order> orders) {
    Workers& workers = pictureWorkers();
    workers.share(orders.size(), [&orders](std::size_t k) {
        Order& order = orders[k];
        if (order.cached) {
            order.rows = Rows(order.cached->image);
        } else {
            order.webp.emplace(*order.picture);
            order.rows = Rows(order.webp->width(), order.webp->height());
            order.bands.resize(order.webp->bands());
            if (order.keepDecoded) {
                order.decoded = {Image({0, 0, order.webp->width(), order.webp->height()}), order.picture->box,
                                 order.picture->opaque};
            }
        }
        const Rect& box = order.cached ? order.cached->box : order.picture->box;
        const bool opaque = order.cached ? order.cached->opaque : order.picture->opaque;
        order.resamplings.reserve(order.sprites.size());
        for (const Sprite* sprite : order.sprites)
            order.resamplings.emplace_back(order.rows, box, opaque, sprite->toPixels, sprite->area);
    });
    Making making(orders);
    // Waking all the workers for one small picture would cost more than making it.
    workers.share(std::min(workers.threads(), making.tasks()), [&making](std::size_t) { making.work(); });
    making.rethrow();
}

}  // namespace

Rect Sprites::box(const std::variant<const Picture*, Text>& what, const Matrix& toPixels) {
    const auto* text = std::get_if<Text>(&what);
    return text ? lettering(*text, toPixels).box : std::get<const Picture*>(what)->box;
}

void Sprites::prepare(const std::vector<const Sprite*>& sprites, std::size_t budget) {
    std::vector<const Sprite*> missing;
    std::size_t incoming = 0;
    std::size_t found = 0;
    for (const Sprite* sprite : sprites) {
        // Each that is found goes to the front, where the trim below leaves it.
        if (find(*sprite)) {
            ++found;
            continue;
        }
        if (std::holds_alternative<Text>(sprite->what) || sprite->halo) continue;
        const auto same = [sprite](const Sprite* other) { return *other == *sprite; };
        if (std::ranges::none_of(missing, same)) {
            missing.push_back(sprite);
            incoming += sprite->area.pixels() * sizeof(Pixel);
            // And so does the original of a turning picture, which its new sprite is made from; or, if it
            // is not kept yet, room is made for it.
            const bool turning = std::ranges::any_of(
                entries_, [sprite](const Entry& entry) { return entry.sprite.what == sprite->what; });
            if (find({sprite->what})) {
                ++found;
            } else if (turning) {
                incoming += largestOriginal(*std::get<const Picture*>(sprite->what));
            }
        }
    }
    // Room is made before, not after: a new view would otherwise arrive on top of a full cache. Only what
    // is found stays whatever its size, and not as many again of what was shown before.
    trim(budget - std::min(budget, incoming), found);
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
    // The largest first, whose bands take longest.
    std::ranges::stable_sort(orders, std::greater{}, [](const Order& order) { return order.picture->size; });
    fulfil(orders);
    for (Order& order : orders) {
        if (order.keepDecoded) keep({order.picture}, std::move(order.decoded));
        for (std::size_t i = 0; i < order.sprites.size(); ++i)
            keep(*order.sprites[i], {std::move(order.resamplings[i]).take()});
    }
}

}  // namespace tarsel
