/*
 * Checks the vial puzzle's board by itself: the grooves between its cells, the legal moves, the
 * goal and the dealing. A rack made without a deal is already solved, so tests start from the goal
 * and move away from it. The deal takes its random numbers from a function passed in, which lets a
 * test choose them.
 */
#include "episodes/room4/vial_rack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace tarsel::room4 {
namespace {

TEST(VialRack, GroovesFormOneTreeOfThirteenLinks) {
    int ends = 0;
    for (int cell = 1; cell <= VialRack::cellCount; ++cell) {
        for (const int other : VialRack::linksOf(cell)) {
            // Each groove must be listed once at both of its ends, which is why the total below is
            // twice thirteen.
            EXPECT_EQ(std::ranges::count(VialRack::linksOf(other), cell), 1) << cell << " - " << other;
            ++ends;
        }
    }
    EXPECT_EQ(ends, 2 * 13);

    std::set<int> reached{1};
    // Walks the grooves from cell 1. A cell is queued only when it is new to the set, so the walk
    // ends even if the grooves formed a ring. Fourteen cells all reached by thirteen links make a
    // tree.
    for (std::vector<int> open{1}; !open.empty();) {
        const int cell = open.back();
        open.pop_back();
        for (const int other : VialRack::linksOf(cell)) {
            if (reached.insert(other).second) open.push_back(other);
        }
    }
    EXPECT_EQ(reached.size(), VialRack::cellCount);
}

TEST(VialRack, AVialSlidesOnlyAlongAGrooveIntoAFreeCell) {
    const VialRack rack;  // Vials on 1 to 10; 11 to 14 free.
    struct Case {
        int from, to;
        bool allowed;
    };
    for (const auto [from, to, allowed] :
         {Case{2, 12, true}, Case{7, 14, true}, Case{1, 2, false}, Case{2, 13, false}, Case{12, 13, false},
          Case{11, 13, false}, Case{3, 3, false}, Case{0, 1, false}, Case{14, 15, false}}) {
        EXPECT_EQ(rack.canMove(from, to), allowed) << from << " to " << to;
    }
    VialRack moved = rack;
    EXPECT_THROW(moved.move(2, 13), std::logic_error);
    // A refused move must throw before it changes anything, so the copy still equals the rack it
    // came from.
    EXPECT_EQ(moved, rack);
}

TEST(VialRack, TheGoalCountsOnlyOnceEveryVialIsHomeAgain) {
    VialRack rack;
    EXPECT_TRUE(rack.solved());
    rack.move(2, 12);
    EXPECT_FALSE(rack.solved());
    EXPECT_EQ(rack.cellOf(2), 12);
    // Vial 2 is parked on 11 so that vial 1 can step to cell 2. The moves are then undone in
    // reverse, as cell 2 must be empty before vial 2 can return.
    rack.move(12, 13);
    rack.move(13, 11);
    rack.move(1, 2);
    EXPECT_FALSE(rack.solved());
    rack.move(2, 1);
    rack.move(11, 13);
    rack.move(13, 12);
    rack.move(12, 2);
    EXPECT_TRUE(rack.solved());
}

TEST(VialRack, EachDrawTakesTheNearestOfTheCellsLeft) {
    const auto always = [](double r) { return [r] { return r; }; };

    EXPECT_TRUE(VialRack::dealt(always(0)).solved());

    // With fourteen cells left, 0.9999 of thirteen steps rounds to 13, the last cell, so vial 1
    // lands on 14. Each later vial finds one cell fewer and takes the new last one, down to vial
    // 10 on cell 5.
    const VialRack fromTheEnd = VialRack::dealt(always(0.9999));
    for (int vial = 1; vial <= VialRack::vialCount; ++vial) EXPECT_EQ(fromTheEnd.cellOf(vial), 15 - vial);

    // 0.5 of the thirteen steps is 6.5, which goes up: the eighth cell.
    EXPECT_EQ(VialRack::dealt(always(0.5)).cellOf(1), 8);

    int draws = 0;
    VialRack::dealt([&draws] {
        ++draws;
        return 0.3;
    });
    // There is one draw for each cell, not one for each vial, so four draws go to the cells that
    // stay empty.
    EXPECT_EQ(draws, VialRack::cellCount);
}

}  // namespace
}  // namespace tarsel::room4
