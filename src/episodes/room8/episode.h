#pragma once

#include "runtime/episode.h"

namespace tarsel::room8 {

/// Episode 8: the observatory.
Episode episode();

}  // namespace tarsel::room8
