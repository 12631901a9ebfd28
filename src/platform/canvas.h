#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace tarsel {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Colour&) const = default;
};

/// One baked WebP image. The art library owns it for the whole run, so its address identifies it.
struct Picture {
    std::string file;        ///< The file that holds the image, among others.
    std::size_t offset = 0;  ///< Where in that file, in bytes.
    std::size_t size = 0;
    Rect box;             ///< What the image covers, in its clip's coordinates.
    bool opaque = false;  ///< Nothing shows through anywhere in `box`.
};

enum class Align { Start, Middle, End };

struct TextStyle {
    double size = 18;
    Colour colour;
    Align align = Align::Start;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// One line of text whose baseline passes through the origin.
struct Text {
    std::string words;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

/// A halo round a picture's outline.
struct Glow {
    Colour colour{255, 255, 255};
    double alpha = 1;
    double blur = 8;      ///< How far it reaches, in stage units.
    double strength = 2;  ///< Multiplies the blurred outline: the higher, the harder its edge.

    bool operator==(const Glow&) const = default;
};

struct DrawCommand {
    std::variant<const Picture*, Text> what;
    Matrix toStage;
    double alpha = 1;
    Rect mask = stageRect;  ///< Nothing is drawn outside this part of the stage.
    std::optional<Glow> glow;

    bool operator==(const DrawCommand&) const = default;
};

/// All that is on the stage, from the bottom up. Equal drawings look the same.
using Drawing = std::vector<DrawCommand>;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void draw(const Drawing& drawing) = 0;
};

}  // namespace tarsel
