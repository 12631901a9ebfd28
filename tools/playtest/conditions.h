#pragma once

#include <string_view>

#include "playtest/player.h"

namespace tarsel::playtest {

/// Whether a condition, as `docs/routes.md` describes them, holds now. Every term is read whatever the others
/// say, so that a mistake in one throws its PlayError on every path.
bool holds(Player& player, std::string_view condition);

}  // namespace tarsel::playtest
