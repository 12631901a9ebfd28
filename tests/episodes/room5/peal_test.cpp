/*
 * Strikes bells and reads three lamps to check a tune of six, 6 2 4 5 1 3. The lamps are gone
 * through twice, half lit for strikes one to three and full for four to six. A wrong bell puts
 * them out, while a finished tune stays finished.
 */
#include "episodes/room5/peal.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tarsel::room5 {
namespace {

using enum Peal::Lamp;
using Lamps = std::array<Peal::Lamp, Peal::lampCount>;

Lamps lampsOf(const Peal& peal) {
    return {peal.lamp(1), peal.lamp(2), peal.lamp(3)};
}

TEST(Peal, TheLampsCountTheTuneHalfLitThenFullyLit) {
    // Row k is the state after k + 1 strikes: the fourth, at k = 3, turns lamp 1 full while 2 and
    // 3 stay half lit.
    const std::vector<Lamps> expected{
        {Half, Dark, Dark}, {Half, Half, Dark}, {Half, Half, Half},
        {Full, Half, Half}, {Full, Full, Half}, {Full, Full, Full},
    };
    Peal peal;
    EXPECT_EQ(lampsOf(peal), (Lamps{Dark, Dark, Dark}));
    const std::array order{6, 2, 4, 5, 1, 3};
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_FALSE(peal.rung());
        peal.strike(order[k]);
        EXPECT_EQ(lampsOf(peal), expected[k]) << "after strike " << k + 1;
    }
    EXPECT_TRUE(peal.rung());
}

TEST(Peal, AWrongBellPutsTheLampsOutAndTheNextStrikeStartsAgain) {
    Peal peal;
    for (const int bell : {6, 2, 4, 5, 1}) peal.strike(bell);
    // Bell 3 is due here, so 2 breaks the tune one strike from its end.
    peal.strike(2);
    EXPECT_EQ(lampsOf(peal), (Lamps{Dark, Dark, Dark}));
    EXPECT_FALSE(peal.rung());

    peal.strike(6);
    EXPECT_EQ(lampsOf(peal), (Lamps{Half, Dark, Dark}))
        << "the wrong strike is not the first of the next try";
    for (const int bell : {2, 4, 5, 1, 3}) peal.strike(bell);
    EXPECT_TRUE(peal.rung());
}

TEST(Peal, StaysRungWhateverIsStruckAfter) {
    Peal peal;
    for (const int bell : {6, 2, 4, 5, 1, 3, 4}) peal.strike(bell);
    EXPECT_TRUE(peal.rung());
}

}  // namespace
}  // namespace tarsel::room5
