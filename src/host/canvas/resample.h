#pragma once

#include <memory>
#include <utility>

#include "host/canvas/image.h"

namespace tarsel {

/// A picture or a line of text at the resolution in which it was made. Its pixels start at (0, 0).
struct Original {
    Image image;
    Rect box;  ///< What the image covers, in its clip's coordinates.
    bool opaque = false;
};

/// Whether a map only stretches and flips.
inline bool upright(const Matrix& map) {
    return map.b == 0 && map.c == 0;
}

struct Filter;

/// Makes the pixels of `area` as they look with the original's box laid out by `toPixels`, in parts of rows
/// that can be made side by side, in any order.
///
/// An upright opaque original fills every pixel that it touches, so that neighbours meet without a seam.
class Resampling {
public:
    /// The original must outlive it.
    Resampling(const Original& original, const Matrix& toPixels, const Area& area);
    Resampling(Resampling&&) noexcept;
    ~Resampling();

    /// The first row of the original that the pixels are made from, and the row after the last.
    std::pair<int, int> sourceRows() const;
    std::size_t parts() const { return parts_; }
    void make(std::size_t part);
    /// Once every part is made.
    Image take() && { return std::move(target_); }

private:
    const Original& original_;
    Area area_;
    Matrix map_;
    std::unique_ptr<Filter> across_;
    std::unique_ptr<Filter> down_;
    Image target_;
    std::size_t parts_ = 1;
};

/// All the pixels of `area` at once, made on several cores if there are many.
Image resample(const Original& original, const Matrix& toPixels, const Area& area);

}  // namespace tarsel
