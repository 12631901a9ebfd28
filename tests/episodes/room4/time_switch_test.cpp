/*
 * Checks the two wheels of the time switch by single presses: where they stop, and at which
 * setting the switch throws. A new clock has both at 1, so a wheel's position is one more than the
 * presses it has had.
 */
#include "episodes/room4/time_switch.h"

#include <gtest/gtest.h>

namespace tarsel::room4 {
namespace {

using Press = TimeSwitch::Press;

void pressTimes(TimeSwitch& clock, Press press, int times) {
    for (int k = 0; k < times; ++k) clock.press(press);
}

TEST(TimeSwitch, WheelsStopAtBothEndsWithoutWrapping) {
    TimeSwitch clock;
    clock.press(Press::HourDown);
    clock.press(Press::MinuteDown);
    EXPECT_EQ(clock.hour(), 1);
    EXPECT_EQ(clock.minute(), 1);

    // Nine presses reach 10, the last setting, and the other three change nothing.
    pressTimes(clock, Press::HourUp, 12);
    pressTimes(clock, Press::MinuteUp, 12);
    EXPECT_EQ(clock.hour(), TimeSwitch::settings);
    EXPECT_EQ(clock.minute(), TimeSwitch::settings);

    // One press down gives 9 at once, so the presses beyond the end were not stored up, and the
    // hour stays as it was.
    clock.press(Press::MinuteDown);
    EXPECT_EQ(clock.minute(), 9);
    EXPECT_EQ(clock.hour(), TimeSwitch::settings);
}

TEST(TimeSwitch, ThrowsAtTenThirtyFiveOnly) {
    TimeSwitch clock;
    pressTimes(clock, Press::HourUp, 9);
    // Five presses put the minutes at setting 6, which stands for 30: each setting is worth five
    // minutes. The sixth press makes it 35.
    pressTimes(clock, Press::MinuteUp, 5);
    EXPECT_FALSE(clock.atThrowTime());  // 10:30
    clock.press(Press::MinuteUp);
    EXPECT_TRUE(clock.atThrowTime());
    clock.press(Press::HourDown);
    EXPECT_FALSE(clock.atThrowTime());  // 9:35
}

}  // namespace
}  // namespace tarsel::room4
