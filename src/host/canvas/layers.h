#pragma once

#include <vector>

#include "host/canvas/sprites.h"

namespace tarsel {

/// A sprite in its place on the frame.
struct Layer {
    int x = 0;  ///< Its origin lies on a whole pixel, so that it is copied and never filtered again.
    int y = 0;
    Area shown;  ///< The part of the frame that it may change.
    unsigned alpha = fullAlpha;
    bool opaque = false;  ///< It hides all that lies beneath `shown`.
    Sprite sprite;

    bool operator==(const Layer&) const = default;
};

/// The layers of a drawing on a frame of that size, from the bottom up, without those that are hidden.
std::vector<Layer> layOut(const Drawing& drawing, const Area& frame, Sprites& sprites);

/// A few areas that do not overlap, outside which two stacks of layers look the same.
std::vector<Area> differences(const std::vector<Layer>& before, const std::vector<Layer>& after);

}  // namespace tarsel
