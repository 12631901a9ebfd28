#pragma once

#include "host/canvas/image.h"
#include "timeline/clip.h"

namespace tarsel {

/// Outlines, on a picture of the stage, the invisible tap areas as far as a tap can reach them.
void outlineTapAreas(Clip& root, Image& image);

}  // namespace tarsel
