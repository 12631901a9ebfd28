#pragma once

#include "runtime/episode.h"

namespace tarsel::room4 {

/// Episode 4: the laboratory.
Episode episode();

}  // namespace tarsel::room4
