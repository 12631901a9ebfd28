#pragma once

#include "host/canvas/image.h"

namespace tarsel {

/// How many pixels a glow reaches beyond what it surrounds. Its `blur` is given in pixels here.
int haloReach(const Glow& glow);

/// The glow round an image, without the image itself.
Image halo(const Image& image, const Glow& glow);

}  // namespace tarsel
