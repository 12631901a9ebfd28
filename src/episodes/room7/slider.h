#pragma once

namespace tarsel::room7 {

/// The trolley on its slanting rails: one step of a pixel for each move of the finger, up the slope to
/// the right and down it to the left, a little smaller the further it goes.
struct Slider {
    static constexpr double end = 60;

    double x = 0;
    double y = 0;
    double scale = 1;

    /// One step towards the finger, if the rails allow it.
    void step(double pointerX);
    bool atEnd() const { return x >= end; }
};

}  // namespace tarsel::room7
