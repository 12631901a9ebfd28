#include "episodes/room7/slider.h"

namespace tarsel::room7 {
namespace {

constexpr double lastRightStart = 59;
constexpr double lastLeftStart = -115;
// Up and down the slope do not quite cancel: the rails sag a little.
constexpr double riseRight = 0.22;
constexpr double sinkLeft = 0.2;
constexpr double shrink = 0.001;

}  // namespace

void Slider::step(double pointerX) {
    if (pointerX >= x && x <= lastRightStart) {
        x += 1;
        y -= riseRight;
        scale -= shrink;
    } else if (pointerX <= x && x >= lastLeftStart) {
        x -= 1;
        y += sinkLeft;
        scale += shrink;
    }
}

}  // namespace tarsel::room7
