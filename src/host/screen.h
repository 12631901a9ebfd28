#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "host/canvas/image.h"

namespace tarsel {

/// A way to get an image into a window.
class Screen {
public:
    virtual ~Screen() = default;
    /// The size of image that suits the window just now.
    virtual Area size() = 0;
    /// Shows an image of that size, which differs from the last one only in `changed`.
    virtual void show(const Image& image, const std::vector<Area>& changed) = 0;
};

/// Whether to go through a graphics card. To be asked once, before the window is made.
bool chooseHardware();

/// Through a graphics card if that is wanted and works; otherwise straight into the window's pixels.
std::unique_ptr<Screen> makeScreen(SDL_Window& window, bool hardware);

}  // namespace tarsel
