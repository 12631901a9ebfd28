/*
 * Walks the clip tree and, for clips with a shape but no picture, colours a thin band of pixels
 * just inside the shape's edge, wherever a hit test from the root answers with that clip or its
 * parent.
 */
#include "tap_areas.h"

#include "timeline/hit_test.h"

namespace tarsel {
namespace {

constexpr Pixel outlineColour = toPixel({0, 255, 170});
constexpr int outlineWidth = 2;

void outline(Clip& root, const Clip& tapArea, Image& image) {
    const Matrix toImage{.a = image.area().w / stageRect.w, .d = image.area().h / stageRect.h};
    const Matrix toShape = (toImage * tapArea.toStage()).inverse();
    const auto inside = [&](int x, int y) {
        // Pixels off the image count as outside, so a shape that runs past the image's edge is
        // closed along it.
        return image.area().covers({x, y, 1, 1}) &&
               tapArea.symbol().shape->contains(toShape.apply(Point{x + 0.5, y + 0.5}));
    };
    const Area area = Area::around(toImage.apply(tapArea.box())).intersected(image.area());
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            // With a left edge at x = 10, columns 10 and 11 look back to 8 and 9, outside, and are
            // coloured; 12 looks back to 10 and is deep.
            const bool deep = inside(x - outlineWidth, y) && inside(x + outlineWidth, y) &&
                              inside(x, y - outlineWidth) && inside(x, y + outlineWidth);
            if (deep || !inside(x, y)) continue;
            const Clip* hit = clipAt(root, toImage.inverse().apply(Point{x + 0.5, y + 0.5}));
            if (hit == &tapArea || hit == tapArea.parent()) *image.at(x, y) = outlineColour;
        }
    }
}

void outlineWithin(Clip& root, const Clip& clip, Image& image) {
    // `outline` inverts the clip's matrix, so a clip scaled to nothing is passed over, though its
    // children are still visited.
    if (clip.symbol().shape && !clip.symbol().picture && clip.toStage().invertible())
        outline(root, clip, image);
    for (const auto& child : clip.children()) outlineWithin(root, *child, image);
}

}  // namespace

void outlineTapAreas(Clip& root, Image& image) {
    outlineWithin(root, root, image);
}

}  // namespace tarsel
