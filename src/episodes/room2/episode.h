#pragma once

#include "runtime/episode.h"

namespace tarsel::room2 {

/// Episode 2: the hall.
Episode episode();

}  // namespace tarsel::room2
