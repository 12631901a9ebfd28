#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    /// The art lets go of the pictures of these files: they are not shown, and their addresses may be those
    /// of other pictures next. A drawing held to be sent again that shows them is dropped for the next.
    void forget(const std::vector<std::string>& pictureFiles);
    /// The page's number for a picture, which tells the page of it the first time.
    int idOf(const Picture& picture);

private:
    void send();

    Drawing wanted_;
    bool onShow_ = false;  ///< The page shows `wanted_`.
    bool shownOnce_ = false;
    bool wantedGone_ = false;  ///< `wanted_` showed pictures that are gone, and is not sent again.
    std::unordered_map<const Picture*, int> pictures_;
    int nextId_ = 0;  ///< The page knows each picture by a number that no other picture has had.
};

}  // namespace tarsel
