#pragma once

namespace tarsel::room2 {

/// The great door's stiff bolt. It creeps 2 px toward the pointer on each move of a pull, never right of
/// where it starts, and is drawn once it reaches the mark.
struct RustyBolt {
    static constexpr double start = 294;  ///< Its right bound, where it rests shut.
    static constexpr double mark = 186;
    static constexpr double step = 2;

    double x = start;

    void follow(double pointerX) {
        if (pointerX >= x && x < start) {
            x += step;
        } else if (pointerX <= x) {
            x -= step;
        }
    }
    bool drawn() const { return x <= mark; }
};

}  // namespace tarsel::room2
