#pragma once

#include <filesystem>
#include <vector>

#include "host/canvas/layers.h"

namespace tarsel {

/// Draws the stage into an image in memory. The window shows that image and the tools save it, so a
/// screenshot is what a player sees.
///
/// It draws only where a drawing differs from the one before. It keeps the frame shown before the last
/// large change beside the one on show, so that a close-up that closes finds the room beneath it still
/// drawn. Pictures must outlive the canvas.
class ImageCanvas : public Canvas {
public:
    /// `fonts` is the folder of the font files; `ground` shows where nothing is drawn.
    explicit ImageCanvas(std::filesystem::path fonts, Colour ground = {});

    /// Stretches the stage over that many pixels from the next drawing on. It starts at the stage's size.
    void resize(int width, int height);
    /// The same, at `scale` pixels to the stage unit.
    void setScale(double scale);
    /// Throws ArtError when a picture or a font cannot be read.
    void draw(const Drawing& drawing) override;

    const Image& image() const { return frames_[shown_].image; }
    /// The areas of the image that the last drawing changed.
    const std::vector<Area>& changed() const { return changed_; }
    /// Forgets the pictures read from those files, which are about to go, and draws the next drawing whole.
    void forget(const std::vector<std::string>& pictureFiles);
    /// How much memory the pictures that it keeps at hand take.
    std::size_t cachedBytes() const { return sprites_.bytes(); }

private:
    /// An image and the layers that it shows.
    struct Frame {
        Image image;
        std::vector<Layer> layers;
        bool painted = false;
    };

    /// Paints the areas whole, and then lays the layers from `laidOver` up over the whole frame.
    void paint(Frame& frame, const std::vector<Area>& areas, std::size_t laidOver);

    Sprites sprites_;
    Pixel ground_;
    Area area_;
    Frame frames_[2];
    int shown_ = 0;  ///< The frame on show; the other is the spare.
    std::vector<Area> changed_;
};

}  // namespace tarsel
