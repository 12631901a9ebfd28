/*
 * Compiles an SVG document with timeline attributes into a JSON table of symbols, the index of the
 * root symbol and the images they use. `content` splits a group's children into runs of plain
 * drawing, gathered in a Draft until they become one picture, and special elements, which `walk`
 * turns into clips, texts, tap areas or nested content. `place` writes each child and first
 * flushes the gathered shapes, which keeps the document's order of drawing. Surroundings and Layer
 * are handed down by value, so what an element changes does not reach its siblings.
 */
#include "bake/compiler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "bake/motion.h"
#include "bake/painter.h"
#include "bake/words.h"

namespace tarsel::bake {
namespace {

using nlohmann::json;

/// Whether an element is more than a piece of a picture.
bool shapesTimeline(const Element& element) {
    for (const char* attribute :
         {"data-clip", "data-on", "data-tween", "data-tap", "data-mask", "data-text"}) {
        if (element.has(attribute)) return true;
    }
    // Reached only when none of the attributes above is present; the element would otherwise be
    // painted as plain drawing and its file ignored.
    if (element.has("data-file")) throw MarkupError(element.where, "data-file needs data-clip");
    return std::ranges::any_of(element.children, shapesTimeline);
}

// Splits a matrix into x, y, two scales, a turn in degrees and the alpha. A pose has no place for
// skew, so the axes must be square to each other within about 3 degrees, the angle whose sine is
// 0.05.
json poseOf(const Matrix& m, double alpha) {
    const double first = std::hypot(m.a, m.b);
    const double second = std::hypot(m.c, m.d);
    if (std::abs(m.a * m.c + m.b * m.d) > 0.05 * first * second)
        throw BadValue("what moves, or is a clip, cannot be skewed");
    // A negative determinant means a reflection. The minus sign goes to the axis that needs no
    // extra half turn: a = -1, d = 1 gives scaleX -1 and turn 0, and a = 1, d = -1 gives scaleY -1
    // and turn 0.
    const bool mirrored = m.a * m.d < m.b * m.c;
    const double scaleX = mirrored && m.a < 0 ? -first : first;
    const double scaleY = mirrored && m.a >= 0 ? -second : second;
    // With no width left the first axis has no direction, so the angle is taken from the second.
    const double turn = first == 0 ? std::atan2(-m.c, m.d) : std::atan2(m.b / scaleX, m.a / scaleX);
    json pose;
    // Rounding to four decimals makes poses that differ by calculation noise equal. Adding 0.0
    // turns -0 into 0, which would otherwise be written differently and give equal symbols
    // different keys.
    for (const double value : {m.e, m.f, scaleX, scaleY, turn * 180 / std::numbers::pi, alpha})
        pose.push_back(std::round(value * 1e4) / 1e4 + 0.0);
    return pose;
}

/// The groups round an element, as its picture needs them, and the coordinates in which that is drawn.
class Surroundings {
public:
    void enter(Element group) {
        toSpace = toSpace * parseTransform(group.get("transform"));
        groups_.push_back(std::move(group));
    }

    /// From here on, pictures are drawn in the present coordinates, enlarged by `zoom`.
    void startSpace(double zoom) {
        const Matrix enlarged{.a = zoom, .d = zoom};
        const auto placesEffect = [](const Element& g) {
            return g.has("filter") || g.has("mask") || g.has("clip-path");
        };
        // Filters, masks and clip paths may depend on the coordinates of their group, so the
        // groups then keep their transforms and outermost_ is chosen to cancel them. As outermost_
        // times those transforms was toSpace, it now comes to `enlarged`.
        if (std::ranges::any_of(groups_, placesEffect)) {
            outermost_ = enlarged * toSpace.inverse() * outermost_;
        } else {
            // Forgetting how we got here lets copies of one drawing share their pictures.
            for (Element& group : groups_) group.attributes.erase("transform");
            outermost_ = enlarged;
        }
        toSpace = enlarged;
    }

    /// Removes the groups' opacity and returns it, for a clip to take as its alpha.
    double takeOpacity() {
        double opacity = 1;
        for (Element& group : groups_) {
            opacity *= toNumber(group.get("opacity", "1"));
            // Erased so that the opacity is not applied a second time when the pictures are
            // painted. Groups of 0.5 and 0.5 give the clip 0.25.
            group.attributes.erase("opacity");
        }
        return opacity;
    }

    std::string inherited(std::string_view attribute, std::string value) const {
        // Groups run from the outermost inwards, so the nearest one with the attribute has the
        // last word; the value passed in is the fallback.
        for (const Element& group : groups_) value = group.get(attribute, value);
        return value;
    }

    std::string wrap(const std::string& svg) const {
        std::string opening = "<g transform='" + transformText(outermost_) + "'>";
        std::string closing = "</g>";
        for (const Element& group : groups_) {
            // A group with nothing left to say is dropped, so that equal drawings at different
            // depths come out as the same text.
            if (group.openingTag() == "<g>") continue;
            opening += group.openingTag();
            closing += "</g>";
        }
        return opening + svg + closing;
    }

    Matrix toSpace;  ///< From the present coordinates to the picture's.

private:
    // Times the transforms that the groups still carry, this equals toSpace; `enter` and
    // `startSpace` both keep it so.
    Matrix outermost_;
    std::vector<Element> groups_;
};

/// How what is being walked stands on its clip's timeline.
struct Layer {
    // One entry for each frame of the clip, with frame 1 at index 0; motion and alpha are as long.
    std::vector<bool> frames;
    std::vector<Matrix> motion;  ///< For each frame, from the picture's coordinates to the clip's.
    std::vector<double> alpha;
    std::optional<Rect> mask;
    bool touchable = true;
    double scale = 1;     ///< How large its pictures are shown.
    bool onStage = true;  ///< Its pictures' coordinates are the stage's.

    // Decides in `draw` whether two shapes can share a picture, so a new field that affects
    // placing is compared as well.
    bool operator==(const Layer&) const = default;
};

class Compiler {
public:
    explicit Compiler(const Document& document) : painter_(document) {}

    Baked run(const Element& root) {
        Surroundings around;
        Element group{.name = "g", .attributes = root.attributes};
        // These describe the canvas as a whole and have no meaning on the group that stands for
        // the root.
        for (const char* own : {"viewBox", "width", "height", "version"}) group.attributes.erase(own);
        around.enter(std::move(group));
        const int top = at(root, [&] { return clip(root, around, {}); });
        return {{{"symbols", symbols_}, {"root", top}, {"imageBytes", painter_.images().size()}},
                painter_.images()};
    }

private:
    /// One clip under construction, with the shapes that wait to become its next picture.
    struct Draft {
        Timeline timeline;
        json children = json::array();
        // A name may occur several times, as long as the frames of its holders do not overlap.
        std::multimap<std::string, std::vector<bool>> named;
        std::string shapes;
        Layer shapesLayer;
        // Points into the document and gives the position to report if painting the gathered
        // shapes fails.
        const Element* firstShape = nullptr;
    };

    template <class Work>
    static std::invoke_result_t<Work> at(const Element& element, Work work) {
        try {
            return work();
        } catch (const BadValue& fault) {
            throw MarkupError(element.where, fault.what());
        }
    }

    int intern(const json& symbol) {
        // The symbol's JSON text is the key, so identical symbols share an index. Children are
        // interned before the parent that refers to them, so their indexes are lower than its own.
        const auto [known, added] = indexes_.try_emplace(symbol.dump(), static_cast<int>(symbols_.size()));
        if (added) symbols_.push_back(symbol);
        return known->second;
    }

    int clip(const Element& element, const Surroundings& around, const Layer& outer) {
        Draft draft{Timeline{element}};
        const auto count = static_cast<std::size_t>(draft.timeline.frames);
        // A clip starts with all its own frames shown, unmoved and opaque. Only the scale and the
        // stage flag come from outside; the outer frames and motion belong to the clip's
        // placement.
        Layer layer{std::vector(count, true), std::vector<Matrix>(count), std::vector(count, 1.0)};
        layer.scale = outer.scale;
        layer.onStage = outer.onStage;
        content(element, around, layer, draft);
        // The last shapes have no later child to push them out, and have to be placed before the
        // children are read below.
        flush(draft);
        return intern({{"class", element.get("data-class")},
                       {"frames", count},
                       {"labels", draft.timeline.labels},
                       {"plays", element.has("data-play")},
                       {"loops", element.has("data-loop")},
                       {"rate", toNumber(element.get("data-rate", "30"))},
                       {"children", draft.children}});
    }

    void content(const Element& group, const Surroundings& around, Layer layer, Draft& draft) {
        if (group.has("data-mask")) {
            const auto box = toNumbers(group.get("data-mask"));
            if (box.size() != 4) throw BadValue("a mask is \"x y w h\"");
            // The box is converted with the first frame's motion and then stays put, also when the
            // content moves on later frames.
            const Rect mask = (layer.motion[0] * around.toSpace).apply(Rect{box[0], box[1], box[2], box[3]});
            // Nested masks narrow each other; with no outer mask the box is intersected with
            // itself.
            layer.mask = mask.intersected(layer.mask.value_or(mask));
        }
        for (auto child = group.children.begin(); child != group.children.end();) {
            // For shapes A and B, a clip C and a shape D, this draws A and B as one string, walks
            // C, then draws D.
            const auto special = std::find_if(child, group.children.end(), shapesTimeline);
            std::string svg;
            for (auto shape = child; shape != special; ++shape) svg += shape->xml();
            if (!svg.empty()) draw(*child, around.wrap(svg), layer, draft);
            if (special == group.children.end()) break;
            at(*special, [&] { walk(*special, around, layer, draft); });
            child = special + 1;
        }
    }

    void walk(const Element& element, Surroundings around, Layer layer, Draft& draft) {
        if (element.has("data-on")) {
            std::vector<bool> frames(layer.frames.size());
            for (const std::string& text : split(element.get("data-on"), " ,")) {
                const auto [first, last] = draft.timeline.span(text);
                // Spans count from 1 and include both ends. An element shows only where its parent
                // does: frames 2 to 4 inside a parent on 1 to 3 leave 2 and 3.
                for (int k = first - 1; k < last; ++k) frames[k] = layer.frames[k];
            }
            layer.frames = frames;
        }
        // Stopping here also keeps the promise that `place` relies on, that a layer has at least
        // one frame.
        if (std::ranges::count(layer.frames, true) == 0) return;
        if (element.get("data-tap") == "none") layer.touchable = false;

        // A shape hands its transform to a group of its own, so that it can move like one.
        const bool isGroup = element.name == "g";
        around.enter(isGroup ? Element{.name = "g", .attributes = element.attributes}
                             : Element{.name = "g",
                                       .attributes = {{"transform", element.get("transform", "scale(1)")}}});
        // `move` divides by this scale and `startSpace` may invert the matrix, so zero has to be
        // refused before either.
        if (scaleOf(around.toSpace) == 0) throw BadValue("this is scaled to nothing");
        if (element.has("data-tween")) move(Motion{element, draft.timeline}, around, layer);

        Element shape = isGroup ? Element{} : element;
        // The transform is already on the group entered above and would otherwise apply twice.
        shape.attributes.erase("transform");
        if (element.has("data-clip")) return placeClip(element, around, layer, draft);
        if (element.has("data-text")) return placeText(element, around, layer, draft);
        // Takes the whole subtree as one tap area, so attributes on the children have no effect on
        // the timeline.
        if (element.has("data-tap") && element.get("data-tap") != "none") {
            std::string svg = shape.xml();
            for (const Element& child : element.children) svg += child.xml();
            return place({{"symbol", intern(painter_.tapArea(around.wrap(svg)))}}, layer, draft);
        }
        if (isGroup) return content(element, around, layer, draft);
        if (std::ranges::any_of(element.children, shapesTimeline))
            throw BadValue("only a group can hold parts with frames of their own");
        draw(element, around.wrap(shape.xml()), layer, draft);
    }

    static void move(const Motion& motion, Surroundings& around, Layer& layer) {
        const double zoom = scaleOf(around.toSpace);
        for (std::size_t k = 0; k < layer.frames.size(); ++k) {
            const int frame = static_cast<int>(k) + 1;
            // The picture is drawn enlarged by `zoom`, and the last factor shrinks it again. Under
            // a scale of 2 with no movement, 2 times 1/2 leaves a motion of 1 and a picture drawn
            // at double size.
            layer.motion[k] = layer.motion[k] * around.toSpace * motion.matrixAt(frame) *
                              Matrix{.a = 1 / zoom, .d = 1 / zoom};
            layer.alpha[k] *= motion.alphaAt(frame);
        }
        layer.onStage =
            layer.onStage && std::ranges::all_of(layer.motion, [](const Matrix& m) { return m == Matrix{}; });
        // Has to follow the loop, which still needs the old toSpace that this replaces.
        around.startSpace(zoom);
    }

    void placeClip(const Element& element, Surroundings around, Layer layer, Draft& draft) {
        if (element.name != "g") throw BadValue("only a <g> or a <use> can be a clip");
        const double opacity = around.takeOpacity();
        // The transforms so far go into the clip's poses, because its content starts in
        // coordinates of its own.
        for (Matrix& motion : layer.motion) motion = motion * around.toSpace;
        for (double& alpha : layer.alpha) alpha *= opacity;
        json child{{"name", element.get("data-clip")}};
        if (element.has("data-file")) {
            if (!element.children.empty() || element.has("data-class"))
                throw BadValue("the content and class of a data-file clip are its file's");
            child["file"] = element.get("data-file");
        } else {
            // Worked out before startSpace resets toSpace. A clip scaled by 2 inside one shown at
            // 1.5 has its pictures made for 3.
            Layer inside{.scale = layer.scale * scaleOf(around.toSpace),
                         .onStage = layer.onStage && around.toSpace == Matrix{}};
            around.startSpace(1);
            child["symbol"] = clip(element, around, inside);
        }
        place(std::move(child), layer, draft);
    }

    void placeText(const Element& element, const Surroundings& around, Layer layer, Draft& draft) {
        const auto style = [&](std::string_view name, std::string otherwise) {
            // The element's own attribute comes first, then the nearest group's, then the default.
            return element.get(name, around.inherited(name, std::move(otherwise)));
        };
        const std::string fill = style("fill", "#000000");
        if (fill.size() != 7 || fill.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            throw BadValue("a text field's fill is #rrggbb");
        const std::string weight = style("font-weight", "400");
        // Only the first child's words are used. The fill becomes a number, so #ff8000 is stored
        // as 16744448.
        const json text{{"words", element.children.empty() ? "" : trimmed(element.children[0].words)},
                        {"size", toNumber(style("font-size", "18"))},
                        {"colour", std::stoi(fill.substr(1), nullptr, 16)},
                        {"anchor", style("text-anchor", "start")},
                        {"bold", weight == "bold" || weight == "700"},
                        {"italic", style("font-style", "") == "italic"}};
        const Matrix origin{.e = toNumber(element.get("x", "0")), .f = toNumber(element.get("y", "0"))};
        // The position goes into the poses and not into the symbol, so fields that differ only in
        // place share one symbol.
        for (Matrix& motion : layer.motion) motion = motion * around.toSpace * origin;
        place({{"name", element.get("data-text")}, {"symbol", intern({{"text", text}})}}, layer, draft);
    }

    void draw(const Element& element, const std::string& svg, const Layer& layer, Draft& draft) {
        // Shapes with equal layers join one picture; a different layer closes the picture begun
        // before.
        if (layer != draft.shapesLayer) flush(draft);
        if (draft.shapes.empty()) draft.firstShape = &element;
        draft.shapes += svg;
        draft.shapesLayer = layer;
    }

    void flush(Draft& draft) {
        if (draft.shapes.empty()) return;
        const Layer& layer = draft.shapesLayer;
        at(*draft.firstShape, [&] {
            // The shapes are emptied before `place` is called, because it calls `flush` again and
            // would otherwise never return.
            const json leaf = painter_.picture(std::exchange(draft.shapes, {}), layer.scale, layer.onStage);
            if (!leaf.is_null()) place({{"symbol", intern(leaf)}}, layer, draft);
        });
    }

    void place(json child, const Layer& layer, Draft& draft) {
        flush(draft);
        claimName(child.value("name", ""), layer.frames, draft);
        std::vector<std::pair<int, int>> spans;
        for (int frame = 1; frame <= draft.timeline.frames; ++frame) {
            if (!layer.frames[frame - 1]) continue;
            // A gap starts a new span: frames 1, 2 and 4 give 1 to 2 and 4 to 4.
            if (spans.empty() || spans.back().second != frame - 1) spans.emplace_back(frame, frame);
            spans.back().second = frame;
        }
        json poses;
        // Poses run without a break from the first shown frame to the last, gaps included, so
        // their index counts from the first shown frame. Equal poses at the end are then dropped,
        // and a child that stands still keeps one.
        for (int k = spans.front().first - 1; k < spans.back().second; ++k)
            poses.push_back(poseOf(layer.motion[k], layer.alpha[k]));
        while (poses.size() > 1 && poses.back() == poses[poses.size() - 2]) poses.erase(poses.size() - 1);

        child["frames"] = spans;
        child["poses"] = poses;
        if (layer.mask) child["mask"] = {layer.mask->x, layer.mask->y, layer.mask->w, layer.mask->h};
        if (!layer.touchable) child["touchable"] = false;
        draft.children.push_back(std::move(child));
    }

    static void claimName(const std::string& name, const std::vector<bool>& frames, Draft& draft) {
        if (name.empty()) return;
        // Pictures and tap areas have no name and have left already; for the others each earlier
        // holder of the name is compared frame by frame.
        for (auto [other, end] = draft.named.equal_range(name); other != end; ++other) {
            for (std::size_t k = 0; k < frames.size(); ++k) {
                if (frames[k] && other->second[k])
                    throw BadValue("frame " + std::to_string(k + 1) + " has two children named " + name);
            }
        }
        draft.named.emplace(name, frames);
    }

    Painter painter_;
    json symbols_ = json::array();
    std::map<std::string, int> indexes_;
};

}  // namespace

Baked compile(const Document& document) {
    return Compiler{document}.run(document.root);
}

}  // namespace tarsel::bake
