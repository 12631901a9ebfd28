#pragma once

#include "runtime/episode.h"

namespace tarsel::room6 {

/// Episode 6: the workshop.
Episode episode();

}  // namespace tarsel::room6
