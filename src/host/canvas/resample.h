#pragma once

#include <memory>
#include <utility>
#include <vector>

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

/// The rows of a picture's pixels, which may lie in several images, such as the bands that it is decoded in.
class Rows {
public:
    Rows() = default;
    explicit Rows(const Image& image) : Rows(image.area().w, image.area().h) { lay(0, image); }
    Rows(int width, int height) : width_(width), rows_(height) {}

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    const Pixel* at(int x, int y) const { return rows_[y] + x; }
    /// Finds rows from `top` on in an image, which must be there for as long as they are read.
    void lay(int top, const Image& image) {
        for (int y = 0; y < image.area().h; ++y) rows_[top + y] = image.at(0, y);
    }

private:
    int width_ = 0;
    std::vector<const Pixel*> rows_;
};

struct Filter;
class Turner;

/// Makes the pixels of `area` as they look with a picture's box laid out by `toPixels`, in parts of rows
/// that can be made side by side, in any order.
///
/// An upright opaque picture fills every pixel that it touches, so that neighbours meet without a seam.
class Resampling {
public:
    /// The rows must outlive it, and be there for each part as `sourceRows` says.
    Resampling(const Rows& source, const Rect& box, bool opaque, const Matrix& toPixels, const Area& area);
    Resampling(Resampling&&) noexcept;
    ~Resampling();

    std::size_t parts() const { return parts_; }
    /// The first row of the source that a part is made from, and the row after the last.
    std::pair<int, int> sourceRows(std::size_t part) const;
    void make(std::size_t part);
    /// Once every part is made.
    Image take() && { return std::move(target_); }

private:
    /// The first row of a part in the target.
    int firstRow(std::size_t part) const { return static_cast<int>(area_.h * part / parts_); }

    const Rows& source_;
    Area area_;
    Matrix map_;
    std::unique_ptr<Filter> across_;
    std::unique_ptr<Filter> down_;
    std::unique_ptr<Turner> turner_;
    Image target_;
    std::size_t parts_ = 1;
};

/// All the pixels of `area` at once, made on several cores if there are many.
Image resample(const Original& original, const Matrix& toPixels, const Area& area);

}  // namespace tarsel
