#pragma once

#include <optional>

#include "host/canvas/resample.h"

namespace tarsel {

/// Reads a baked picture. Throws ArtError, naming the file, when that is missing or damaged.
///
/// With `shown`, a picture baked larger is scaled to that many pixels as it is decoded, which is faster
/// than decoding it whole and takes less memory; one baked no larger is decoded whole.
Original decode(const Picture& picture, std::optional<Area> shown = std::nullopt);

}  // namespace tarsel
