#pragma once

#include "host/canvas/resample.h"

namespace tarsel {

/// Reads a baked picture. Throws ArtError, naming the file, when that is missing or damaged.
Original decode(const Picture& picture);

}  // namespace tarsel
