/*
 * Applies one button press to one wheel and leaves the other as it was.
 */
#include "episodes/room4/time_switch.h"

#include <algorithm>

namespace tarsel::room4 {

void TimeSwitch::press(Press press) {
    // At 10 an up press gives 11, clamped to 10.
    const auto step = [](int& wheel, int by) { wheel = std::clamp(wheel + by, 1, settings); };
    switch (press) {
        case Press::HourUp: return step(hour_, 1);
        case Press::HourDown: return step(hour_, -1);
        case Press::MinuteUp: return step(minute_, 1);
        case Press::MinuteDown: return step(minute_, -1);
    }
}

}  // namespace tarsel::room4
