#pragma once

#include "runtime/episode.h"

namespace tarsel::room7 {

/// Episode 7: the cellar garage.
Episode episode();

}  // namespace tarsel::room7
