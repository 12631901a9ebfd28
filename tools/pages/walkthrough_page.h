#pragma once

#include <filesystem>
#include <string>

#include "playtest/route.h"

namespace tarsel {

/// Plays a route from a new game, and writes `page` with its screenshots in a folder of the same name.
/// `pattern` is the page's HTML, with `{episode}`, `{room}` and `{steps}` to be filled in.
void writeWalkthroughPage(playtest::Console& console, const playtest::Route& route, std::string pattern,
                          const std::filesystem::path& page);

}  // namespace tarsel
