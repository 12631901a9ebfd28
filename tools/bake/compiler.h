#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "bake/document.h"

namespace tarsel::bake {

/// What `BakedArt` reads: a list of symbols, each after those that it holds, and their WebP images.
struct Baked {
    nlohmann::json timeline;
    std::string images;
};

/// Throws MarkupError.
Baked compile(const Document& document);

}  // namespace tarsel::bake
