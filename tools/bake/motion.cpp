/*
 * Turns SVG transforms and tween text into a matrix or a number for a given frame. A Timeline has
 * to be built before a Motion, whose constructor uses it to resolve labels to frame numbers. Both
 * constructors parse and check their attributes and throw BadValue, which leaves the per-frame
 * methods just interpolation to do. They read the legs in frame order and rely on that order. In
 * matrix products the rightmost factor acts on a point first.
 */
#include "bake/motion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "bake/words.h"
#include "platform/easing.h"

namespace tarsel::bake {
namespace {

constexpr double degree = std::numbers::pi / 180;

Matrix translation(double x, double y) {
    return {.e = x, .f = y};
}

Matrix rotation(double degrees) {
    const double cos = std::cos(degrees * degree);
    const double sin = std::sin(degrees * degree);
    return {cos, sin, -sin, cos};
}

Matrix oneTransform(const std::string& name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2)) return translation(v[0], count == 2 ? v[1] : 0);
    // With one number, back() is v[0] again, so "scale(2)" scales both axes.
    if (name == "scale" && (count == 1 || count == 2)) return {.a = v[0], .d = v.back()};
    if (name == "rotate" && count == 1) return rotation(v[0]);
    if (name == "rotate" && count == 3)
        return translation(v[1], v[2]) * rotation(v[0]) * translation(-v[1], -v[2]);
    if (name == "skewX" && count == 1) return {.c = std::tan(v[0] * degree)};
    if (name == "skewY" && count == 1) return {.b = std::tan(v[0] * degree)};
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw BadValue("bad transform " + name);
}

Ease easeNamed(const std::string& name) {
    static const std::map<std::string, Ease> easings{{"linear", Ease::Linear},
                                                     {"in", Ease::In},
                                                     {"out", Ease::Out},
                                                     {"in-out", Ease::InOut},
                                                     {"bounce", Ease::BounceOut}};
    if (!easings.contains(name)) throw BadValue("there is no easing " + name);
    return easings.at(name);
}

}  // namespace

Matrix parseTransform(const std::string& text) {
    Matrix matrix;
    for (const std::string& step : split(text, ")")) {
        const auto open = step.find('(');
        // Cutting at ")" leaves steps such as ", rotate(30"; splitting the name at commas as well
        // drops the one between steps.
        const auto name = split(step.substr(0, open), " ,\t\n");
        if (open == std::string::npos || name.size() != 1) throw BadValue("bad transform \"" + text + "\"");
        matrix = matrix * oneTransform(name[0], toNumbers(step.substr(open + 1)));
    }
    return matrix;
}

std::string transformText(const Matrix& m) {
    std::string text;
    for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f})
        text += (text.empty() ? "matrix(" : " ") + toText(value);
    return text + ")";
}

double scaleOf(const Matrix& m) {
    // The square root of the area factor: scaling by 2 and 8 gives 4. A mirrored map has a
    // negative determinant, which without abs would give NaN.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

Timeline::Timeline(const Element& clip) : frames(static_cast<int>(toNumber(clip.get("data-frames", "1")))) {
    if (frames < 1) throw BadValue("a clip has at least one frame");
    for (const std::string& label : split(clip.get("data-labels"))) {
        const auto parts = split(label, ":");
        if (parts.size() != 2) throw BadValue("expected \"label:frame\", not \"" + label + "\"");
        // Labels already read can be used here, so "b:a" after "a:3" puts b on frame 3 too.
        labels.emplace_back(parts[0], frame(parts[1]));
    }
    std::ranges::stable_sort(labels, {}, &std::pair<std::string, int>::second);
}

int Timeline::frame(const std::string& text) const {
    // Labels are tried before numbers, so a label "5" hides frame 5.
    for (const auto& [name, number] : labels) {
        if (name == text) return number;
    }
    if (!isNumber(text)) throw BadValue("there is no label " + text);
    // The cast drops a fraction before the range check: "2.7" means frame 2.
    const int number = static_cast<int>(toNumber(text));
    if (number < 1 || number > frames) throw BadValue("there is no frame " + text);
    return number;
}

std::pair<int, int> Timeline::span(const std::string& text) const {
    // In a clip of 20 frames, "9-" gives {9, 20} and "9" gives {9, 9}. The first dash separates,
    // so a label containing one is not looked up whole.
    const auto dash = text.find('-');
    const int first = frame(text.substr(0, dash));
    const int last = dash == std::string::npos ? first
                     : text.ends_with('-')     ? frames
                                               : frame(text.substr(dash + 1));
    if (last < first) throw BadValue("the frames " + text + " run backwards");
    return {first, last};
}

Motion::Motion(const Element& element, const Timeline& timeline) {
    static const std::set<std::string> properties{"x", "y", "rotate", "scale", "scale-x", "scale-y", "alpha"};
    for (const std::string& text : split(element.get("data-tween"), ";")) {
        auto words = split(text);
        Leg leg;
        if (!isNumber(words.back())) {
            leg.easing = words.back();
            words.pop_back();
        }
        // The four words are the span, the property and at least two values, the pair that valueAt
        // interpolates between.
        if (words.size() < 4 || !properties.contains(words[1])) throw BadValue("bad tween \"" + text + "\"");
        // The result is dropped: the call rejects an unknown name now, before a frame is asked
        // for.
        easeNamed(leg.easing);
        leg.frames = timeline.span(words[0]);
        leg.property = words[1];
        for (std::size_t k = 2; k < words.size(); ++k) leg.values.push_back(toNumber(words[k]));
        legs_.push_back(std::move(leg));
    }
    // valueAt returns at the first matching leg that starts after its frame, which is right only
    // if the legs are sorted by start.
    std::ranges::stable_sort(legs_, {}, &Leg::frames);
    const auto pivot = toNumbers(element.get("data-pivot", "0 0"));
    if (pivot.size() != 2) throw BadValue("a pivot is \"x y\"");
    pivot_ = {pivot[0], pivot[1]};
}

// Empty if no leg has the property. Before the first leg its starting value holds, and between
// legs the previous one's end value. Where legs overlap, the later in order wins once it has
// begun.
std::optional<double> Motion::valueAt(std::string_view property, int frame) const {
    std::optional<double> value;
    for (const Leg& leg : legs_) {
        if (leg.property != property) continue;
        const auto [first, last] = leg.frames;
        if (frame < first) return value.value_or(leg.values.front());
        value = leg.values.back();
        // This also skips legs of a single frame, whose length of zero would be the divisor below.
        if (frame >= last) continue;
        // For values 0 10 30 over frames 1-5, frame 4 gives 3 / 4 * 2 = 1.5: k is 1, and the value
        // lies between 10 and 30, eased from 0.5. As frame is below last, k + 1 stays in range.
        const double place =
            static_cast<double>(frame - first) / (last - first) * (std::ssize(leg.values) - 1);
        const auto k = static_cast<std::size_t>(place);
        value = std::lerp(leg.values[k], leg.values[k + 1],
                          eased(easeNamed(leg.easing), place - std::floor(place)));
    }
    return value;
}

Matrix Motion::matrixAt(int frame) const {
    const auto value = [&](std::string_view property, double still) {
        return valueAt(property, frame).value_or(still);
    };
    // The factors multiply: a scale of 2 with a scale-x of 3 gives 6 across and 2 down.
    const Matrix scale{.a = value("scale", 1) * value("scale-x", 1),
                       .d = value("scale", 1) * value("scale-y", 1)};
    // Scales, then turns, both about the pivot, and then moves by x and y. Without tweens the two
    // translations cancel out.
    return translation(pivot_.x + value("x", 0), pivot_.y + value("y", 0)) * rotation(value("rotate", 0)) *
           scale * translation(-pivot_.x, -pivot_.y);
}

}  // namespace tarsel::bake
