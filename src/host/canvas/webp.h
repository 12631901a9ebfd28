#pragma once

#include <cstdint>
#include <vector>

#include "host/canvas/resample.h"

namespace tarsel {

/// The bytes of a baked picture: one WebP image or, for a large picture, the bands of one from the top down,
/// each a WebP image of its own, which can be decoded side by side.
class Webp {
public:
    /// Reads the bytes. Throws ArtError, naming the file, when that is missing or damaged.
    explicit Webp(const Picture& picture);

    int width() const { return width_; }
    int height() const { return bottom(bands_.size() - 1); }
    std::size_t bands() const { return bands_.size(); }
    /// The rows of the picture that a band holds.
    int top(std::size_t band) const { return bands_[band].top; }
    int bottom(std::size_t band) const { return bands_[band].top + bands_[band].rows; }
    /// The pixels of a band's rows, in `into` if that covers them. Throws ArtError when it is damaged.
    Image decode(std::size_t band, Image into = {}) const;

private:
    struct Band {
        std::size_t offset = 0;
        std::size_t size = 0;
        int top = 0;
        int rows = 0;
    };

    const Picture* picture_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Band> bands_;
    int width_ = 0;
};

}  // namespace tarsel
