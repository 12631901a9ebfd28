/*
 * Moves a Slider step by step towards a finger position and checks where it ends, how its height
 * and scale change on the way, and that the two directions are not mirror images.
 */
#include "episodes/room7/slider.h"

#include <gtest/gtest.h>

namespace tarsel::room7 {
namespace {

TEST(Slider, FromAWholeStartItReachesTheEndOfItsRails) {
    Slider slider{.x = 0, .y = -2.2, .scale = 1};
    int steps = 0;
    // The bound of 1000 keeps a slider that never reaches its end from hanging the test.
    while (!slider.atEnd() && steps < 1000) {
        slider.step(slider.x);  // a finger held exactly on it pushes it right
        ++steps;
    }
    EXPECT_EQ(steps, 60);
    EXPECT_DOUBLE_EQ(slider.x, 60);
    EXPECT_NEAR(slider.y, -2.2 - 60 * 0.22, 1e-9);
    EXPECT_NEAR(slider.scale, 1 - 60 * 0.001, 1e-9);
}

TEST(Slider, ItStopsOneStepPastTheLeftEndAndSinksOnTheWay) {
    Slider slider;
    // Three hundred steps are far more than the 116 it can take, so the rest must leave it where
    // it stopped.
    for (int k = 0; k < 300; ++k) slider.step(-1000);
    EXPECT_DOUBLE_EQ(slider.x, -116);
    EXPECT_NEAR(slider.y, 116 * 0.2, 1e-9);
    EXPECT_FALSE(slider.atEnd());
}

// Right lifts by 0.22 a step and left sinks by 0.2, so ten of each give -2.2 - 2.2 + 2.0 = -2.4,
// while x and scale return exactly.
TEST(Slider, TenStepsEachWayLeaveItALittleHigher) {
    Slider slider{.x = 0, .y = -2.2, .scale = 1.5};
    for (int k = 0; k < 10; ++k) slider.step(1000);
    for (int k = 0; k < 10; ++k) slider.step(-1000);
    EXPECT_DOUBLE_EQ(slider.x, 0);
    EXPECT_NEAR(slider.y, -2.4, 1e-9);
    EXPECT_NEAR(slider.scale, 1.5, 1e-9);
}

}  // namespace
}  // namespace tarsel::room7
