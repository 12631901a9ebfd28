/*
 * Checks the race's rules on the Race object alone, without a game or a clock. Cars are brought in
 * by draw, which takes a random number and returns the car's kind, and are answered by press,
 * which takes a kind and whether the car has crossed the line.
 */
#include "episodes/room7/race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarsel::room7 {
namespace {

TEST(Race, EachCycleOfSixBringsEveryKindOnceInItsLane) {
    Race race;
    // Twelve draws make two cycles of six. They are spread from 0 to .99, so the result does not
    // depend on one lucky value.
    const double draws[]{.9, .1, .5, .99, 0, .3, .7, .2, .6, .4, 0, .8};
    std::vector<int> kinds;
    for (const double random : draws) kinds.push_back(race.draw(random));
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Each cycle is cut out and sorted, because the order within it is free and only the set
        // of kinds 1 to 6 is fixed.
        std::vector<int> one(kinds.begin() + 6 * cycle, kinds.begin() + 6 * cycle + 6);
        std::ranges::sort(one);
        EXPECT_EQ(one, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "cycle " << cycle + 1;
    }
    EXPECT_EQ(race.carsCome(), 12);
    EXPECT_EQ(Race::laneX(1), 530);
    EXPECT_EQ(Race::laneX(4), 410);
    EXPECT_EQ(Race::laneX(5), 290);
}

/// With every draw 0, the cars come in the order 1 to 6, then 1, 2 and on.
Race raceOf(int cars) {
    Race race;
    for (int k = 0; k < cars; ++k) race.draw(0);
    return race;
}

TEST(Race, EightRightPressesAnswerTheCarsInTheOrderTheyCame) {
    Race race = raceOf(8);
    for (const int kind : {1, 2, 3, 4, 5, 6, 1, 2}) {
        EXPECT_EQ(race.press(kind, true), Race::Press::Right) << "car " << race.nextAnswer() - 1;
    }
}

TEST(Race, APressIsWrongForTheWrongKindBeforeTheLineOrBeforeItsCar) {
    EXPECT_EQ(raceOf(1).press(2, true), Race::Press::Wrong);
    EXPECT_EQ(raceOf(1).press(1, false), Race::Press::Wrong);
    // After the one car is answered, kind 2 would be the right next answer, but no second car has
    // been drawn, so even a press marked as past the line is wrong.
    Race race = raceOf(1);
    ASSERT_EQ(race.press(1, true), Race::Press::Right);
    EXPECT_EQ(race.press(2, true), Race::Press::Wrong);  // its car has not come
}

TEST(Race, CarsAfterTheEighthAreNotAskedFor) {
    // With forty cars drawn, the ninth exists and is of kind 3. The press of 3 below is therefore
    // refused because eight answers are the limit, not because its car is absent or of another
    // kind.
    Race race = raceOf(40);
    for (const int kind : {1, 2, 3, 4, 5, 6, 1, 2}) ASSERT_EQ(race.press(kind, true), Race::Press::Right);
    EXPECT_EQ(race.press(3, true), Race::Press::Wrong);
}

}  // namespace
}  // namespace tarsel::room7
