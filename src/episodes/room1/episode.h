#pragma once

#include "runtime/episode.h"

namespace tarsel::room1 {

/// Episode 1: the study.
Episode episode();

}  // namespace tarsel::room1
