#pragma once

#include <unordered_map>

#include "platform/canvas.h"

namespace tarsel {

/// Hands each drawing to the page, which draws it on its `<canvas>`. The browser decodes the pictures, so
/// a drawing whose pictures have not all come yet is held back, and the page shows the one before.
class WebCanvas : public Canvas {
public:
    /// Does nothing when the page shows that drawing already.
    void draw(const Drawing& drawing) override;
    /// The page has more pictures ready, or a new size: the last drawing is sent again.
    void refresh();
    /// Whether any drawing has been shown yet.
    bool shown() const { return shownOnce_; }

private:
    void send();
    int idOf(const Picture& picture);

    Drawing wanted_;
    bool onShow_ = false;  ///< The page shows `wanted_`.
    bool shownOnce_ = false;
    std::unordered_map<const Picture*, int> pictures_;
};

}  // namespace tarsel
