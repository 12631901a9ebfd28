#pragma once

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

/// The pixels of `area` as they look with the original's box laid out by `toPixels`.
///
/// An upright opaque original fills every pixel that it touches, so that neighbours meet without a seam.
Image resample(const Original& original, const Matrix& toPixels, const Area& area);

}  // namespace tarsel
