#pragma once

#include <vector>

#include "runtime/episode.h"

namespace tarsel {

/// The eight episodes, in order.
std::vector<Episode> allEpisodes();

}  // namespace tarsel
