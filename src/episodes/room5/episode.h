#pragma once

#include "runtime/episode.h"

namespace tarsel::room5 {

/// Episode 5: the clock tower.
Episode episode();

}  // namespace tarsel::room5
