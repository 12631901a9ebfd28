#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/document.h"
#include "platform/geometry.h"

namespace tarsel::bake {

/// The value of an SVG `transform` attribute. Throws BadValue.
Matrix parseTransform(const std::string& text);
std::string transformText(const Matrix& matrix);
/// How much larger a map makes things, on average.
double scaleOf(const Matrix& matrix);

/// The frames and labels of one clip.
struct Timeline {
    explicit Timeline(const Element& clip);

    /// "3", "b2", "2-7", "b2-b3" or "9-". Throws BadValue.
    std::pair<int, int> span(const std::string& text) const;

    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;

private:
    int frame(const std::string& text) const;
};

/// An element's `data-tween`.
class Motion {
public:
    Motion(const Element& element, const Timeline& timeline);

    Matrix matrixAt(int frame) const;
    double alphaAt(int frame) const { return valueAt("alpha", frame).value_or(1); }

private:
    struct Leg {
        std::pair<int, int> frames;
        std::string property;
        std::vector<double> values;
        std::string easing = "linear";
    };

    std::optional<double> valueAt(std::string_view property, int frame) const;

    std::vector<Leg> legs_;
    Point pivot_;
};

}  // namespace tarsel::bake
