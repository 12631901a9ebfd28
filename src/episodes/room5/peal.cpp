/*
 * Checks each strike against a fixed bell order and derives the lamps from the run of right
 * strikes.
 */
#include "episodes/room5/peal.h"

#include <array>

namespace tarsel::room5 {
namespace {

constexpr std::array<int, Peal::bellCount> CrctArr{6, 2, 4, 5, 1, 3};

}  // namespace

void Peal::strike(int bell) {
    if (rung()) return;
    // A wrong strike is not tried as a new start: even bell 6 then gives 0, not 1.
    right_ = CrctArr.at(right_) == bell ? right_ + 1 : 0;
}

// Here k counts from 1: after four right strikes lamp 1 is full, lamps 2 and 3 half lit.
Peal::Lamp Peal::lamp(int k) const {
    if (right_ >= k + lampCount) return Lamp::Full;
    return right_ >= k ? Lamp::Half : Lamp::Dark;
}

}  // namespace tarsel::room5
