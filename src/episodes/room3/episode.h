#pragma once

#include "runtime/episode.h"

namespace tarsel::room3 {

/// Episode 3: the games room.
Episode episode();

}  // namespace tarsel::room3
