#pragma once

#include "timeline/clip.h"

namespace tarsel {

/// The topmost shown clip, `root` or inside it, whose picture or tap area lies under a point of the
/// stage; null when there is none. Clips with their input off are passed over.
Clip* clipAt(Clip& root, Point point);

/// Whether the two clips' boxes on the stage overlap.
bool boxesTouch(const Clip& a, const Clip& b);

/// Whether a picture or tap area of the clip, shown or not, lies under a point of the stage.
bool covers(const Clip& clip, Point point);

/// Whether the two clips' drawn shapes overlap.
bool shapesTouch(const Clip& a, const Clip& b);

}  // namespace tarsel
