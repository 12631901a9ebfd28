#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/document.h"
#include "platform/geometry.h"

namespace tarsel::bake {

/// Turns pieces of plain SVG into the leaves of a timeline, and gathers their WebP images.
class Painter {
public:
    explicit Painter(const Document& document) : document_(document) {}

    /// A picture with its hit mask, or null if nothing is drawn. `scale` is how large it will be shown.
    /// With `onStage`, its coordinates are the stage's, so a backdrop can be cut to the stage.
    nlohmann::json picture(const std::string& svg, double scale, bool onStage);
    nlohmann::json tapArea(const std::string& svg) const;

    /// All the images, back to back.
    const std::string& images() const { return images_; }

private:
    nlohmann::json paint(const std::string& svg, double scale, bool onStage);

    const Document& document_;
    std::map<std::string, nlohmann::json> painted_;
    std::string images_;
};

}  // namespace tarsel::bake
