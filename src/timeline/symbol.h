#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/canvas.h"

namespace tarsel {

/// The art and the code disagree (a missing child, an unknown label), or baked art cannot be read.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a clip stands in its parent: scaled, then turned, then moved.
struct Pose {
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< In degrees, clockwise.
    double alpha = 1;

    Matrix matrix() const;
    bool operator==(const Pose&) const = default;
};

/// Where something can be hit: a grid of cells laid over a box.
struct Shape {
    Rect box;
    int columns = 0;
    int rows = 0;
    std::vector<bool> cells;  ///< Row by row. Empty when the whole box is solid.

    bool contains(Point p) const;
};

struct FrameSpan {
    int first = 1;
    int last = 1;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol;

/// One child on a symbol's timeline.
struct Placement {
    std::string name;                      ///< The instance name; may be empty.
    std::shared_ptr<const Symbol> symbol;  ///< What it shows, unless that is...
    std::string file;                      ///< ...the library symbol of this name, read when first needed.
    std::vector<FrameSpan> frames;         ///< The frames that hold it. Empty means all of them.
    /// One pose for a child that the art does not move. Otherwise one for each frame from
    /// `firstPoseFrame` on; the first also serves the frames before, and the last those after.
    std::vector<Pose> poses{Pose{}};
    int firstPoseFrame = 1;
    std::optional<Rect> mask;  ///< It is drawn and hit only within this box of the parent.
    bool touchable = true;     ///< False for light and haze, which taps pass through.

    bool holds(int frame) const;
    const Pose& poseAt(int frame) const;
};

/// What clips are made from: either a timeline of children, or a leaf (a picture, a tap area, a text).
struct Symbol {
    std::string className;  ///< The key of its code; may be empty.
    int frameCount = 1;
    std::vector<Label> labels;        ///< By frame. Of several on one frame, the last is the current label.
    bool plays = false;               ///< A new clip starts playing by itself.
    bool loops = false;               ///< Playing wraps from the last frame to the first.
    double rate = 30;                 ///< Frames a second.
    std::vector<Placement> children;  ///< From the bottom up.

    std::optional<Picture> picture;
    std::optional<Shape> shape;  ///< Without a picture, this is an invisible tap area.
    std::optional<Text> text;

    bool isLeaf() const { return picture || shape || text; }
};

/// The symbols of the game by name, which is their source's path under `art/` ("room1/mv4").
class ArtLibrary {
public:
    virtual ~ArtLibrary() = default;
    /// The symbol lives as long as the library, or until `forget` lets it go. Throws ArtError when it is
    /// missing or damaged.
    virtual const Symbol& symbol(std::string_view name) = 0;
    /// May let go of what was read for symbols that are not among `shown`, to be read again when asked for.
    virtual void forget(const std::unordered_set<const Symbol*>& /*shown*/) {}
};

}  // namespace tarsel
