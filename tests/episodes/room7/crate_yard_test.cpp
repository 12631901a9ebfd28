/*
 * Rolls crates across a yard and reads drags as swipes. target tells where a roll would end
 * without making it and move makes it, so the walkthrough checks the one before calling the other.
 * read needs no yard: it turns a press, a pointer position and a crate's centre into a direction.
 */
#include "episodes/room7/crate_yard.h"

#include <gtest/gtest.h>

namespace tarsel::room7 {
namespace {

using Way = CrateYard::Way;
using Crate = CrateYard::Crate;
using enum CrateYard::Way;

// The field to holds row, column and whether the crate sinks, with rows counted downwards; no
// value means that it cannot roll. Crate 6 going Up ends in row 1, column 6, in the pit.
struct Roll {
    int crate;
    Way way;
    std::optional<Crate> to;
};

class FirstRoll : public testing::TestWithParam<Roll> {};

TEST_P(FirstRoll, StopsBeforeWhatBlocksItOrSinks) {
    const Roll roll = GetParam();
    EXPECT_EQ(CrateYard{}.target(roll.crate, roll.way), roll.to);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, FirstRoll,
                         testing::Values(Roll{1, Right, Crate{{1, 6}, true}},   // the pit next to it
                                         Roll{6, Up, Crate{{1, 6}, true}},      // over four free cells
                                         Roll{7, Right, std::nullopt},          // another crate
                                         Roll{4, Left, std::nullopt},           // the yard's edge
                                         Roll{4, Right, Crate{{4, 4}, false}},  // before the pillar
                                         Roll{8, Down, std::nullopt}));

TEST(CrateYard, TheThirteenSwipesOfTheWalkthroughSolveIt) {
    // The order matters, as crates stop one another and filled pits carry others. Crate 8 fills
    // the pit at {2, 8}, crate 3 rolls over it to {2, 9}, and crate 4 later stops behind crate 3,
    // at {2, 8}.
    const Roll walkthrough[]{
        {2, Up, Crate{{1, 2}}},       {2, Right, Crate{{1, 4}}}, {3, Up, Crate{{2, 4}}},
        {6, Up, Crate{{1, 6}, true}}, {1, Right, Crate{{1, 9}}}, {8, Up, Crate{{2, 8}, true}},
        {3, Right, Crate{{2, 9}}},    {4, Right, Crate{{4, 4}}}, {4, Up, Crate{{2, 4}}},
        {4, Right, Crate{{2, 8}}},    {5, Right, Crate{{5, 8}}}, {5, Up, Crate{{3, 8}}},
        {5, Right, Crate{{3, 9}}},
    };
    CrateYard yard;
    for (const Roll& roll : walkthrough) {
        ASSERT_FALSE(yard.solved());
        ASSERT_EQ(yard.target(roll.crate, roll.way), roll.to) << "crate " << roll.crate;
        yard.move(roll.crate, roll.way);
    }
    EXPECT_TRUE(yard.solved());
}

TEST(CrateYard, AFilledPitIsFloorAndItsCrateNeverMovesAgain) {
    CrateYard yard;
    yard.move(1, Right);
    for (const Way way : {Left, Right, Up, Down}) EXPECT_FALSE(yard.target(1, way)) << int(way);
    // The star crate below now rolls over the filled pit, up to the yard's edge.
    EXPECT_EQ(yard.target(6, Up), (Crate{{1, 6}, false}));
}

struct Drag {
    double toX, toY;
    CrateYard::Swipe swipe;
};

class SwipeReading : public testing::TestWithParam<Drag> {};

// Pressed at (100, 200) on a crate whose centre is (95, 200).
TEST_P(SwipeReading, TakesTheAxisOfTheDragAndTheWayFromTheCratesCentre) {
    const Drag drag = GetParam();
    // Rounding 100.6 up to 101 would make the drag to 111 just 10 px, which is not yet a swipe.
    const auto swipe = CrateYard::read(100.6, 200.4, drag.toX, drag.toY, 95, 200);
    EXPECT_EQ(swipe.read, drag.swipe.read);
    EXPECT_EQ(swipe.way, drag.swipe.way);
}

// The drag to (97, 218) goes 3 px across and 18 down, so it is upright; 218 lies below the centre
// at 200, so the way is Down.
INSTANTIATE_TEST_SUITE_P(Drags, SwipeReading,
                         testing::Values(Drag{110, 200, {}},             // exactly 10 px: not yet
                                         Drag{111, 200, {true, Right}},  // 11 px
                                         Drag{100, 189, {true, Up}},     // up
                                         Drag{111, 211, {true, Down}},   // a tie is read as upright
                                         Drag{89, 200, {true, Left}},    // left of the centre
                                         Drag{97, 218, {true, Down}},    // mostly down
                                         Drag{100, 180, {true, Up}}));

TEST(SwipeReading, AShortDragLeftThatEndsRightOfTheCentreRollsRight) {
    // The pointer went 11 px left, which settles the axis, but 119 is still right of the centre at
    // 95.
    const auto swipe = CrateYard::read(130, 200, 119, 200, 95, 200);
    EXPECT_EQ(swipe.way, Right);
}

TEST(SwipeReading, APointerLevelWithTheCentreSpendsThePress) {
    // The 15 px drag is upright, but its end at 215 is level with the centre, so neither Up nor
    // Down applies.
    const auto swipe = CrateYard::read(100, 200, 100, 215, 95, 215);
    EXPECT_TRUE(swipe.read);
    EXPECT_FALSE(swipe.way);
}

}  // namespace
}  // namespace tarsel::room7
