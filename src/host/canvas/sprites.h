#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/canvas/typesetter.h"

namespace tarsel {

/// A picture or a text as it is shown: scaled and turned about its origin, wherever that may be.
struct Sprite {
    std::variant<const Picture*, Text> what;
    Matrix toPixels;
    Area area;                 ///< The pixels that are wanted, counted from the origin.
    std::optional<Glow> halo;  ///< Set for the glow round those pixels, with its blur in pixels.

    bool operator==(const Sprite&) const = default;
};

/// Makes the pixels of sprites when they are first shown, and keeps those shown last.
class Sprites {
public:
    explicit Sprites(std::filesystem::path fonts) : typesetter_(std::move(fonts)) {}

    /// What a picture or a text covers, in its clip's coordinates.
    Rect box(const std::variant<const Picture*, Text>& what, const Matrix& toPixels);
    /// Makes those that are missing, side by side on several cores. Others are forgotten first, as `trim`
    /// does, so that all fits in `budget` bytes; but none of these.
    void prepare(const std::vector<const Sprite*>& sprites, std::size_t budget);
    /// The pixels stay valid until the next `trim`.
    const Image& image(const Sprite& sprite);
    /// Counts those that are cached as used just now, so that they are the last to be forgotten.
    void touch(const std::vector<const Sprite*>& sprites);
    /// Forgets what was used longest ago, until the rest fits in `budget` bytes or only `kept` are left.
    void trim(std::size_t budget, std::size_t kept = 0);
    /// Forgets the sprites of pictures that were read from those files.
    void forget(const std::vector<std::string>& pictureFiles);
    std::size_t bytes() const;

private:
    /// The pixels of a sprite; or, under a sprite with no area, the original from which sprites are made.
    struct Entry {
        Sprite sprite;
        Original pixels;
    };

    const Original* find(const Sprite& sprite);
    const Original& keep(Sprite sprite, Original pixels);
    const Original& lettering(const Text& text, const Matrix& toPixels);
    void makePictures(const std::vector<const Sprite*>& sprites);

    Typesetter typesetter_;
    std::list<Entry> entries_;  ///< The last used comes first.
};

}  // namespace tarsel
