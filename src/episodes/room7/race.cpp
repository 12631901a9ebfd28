/*
 * Draws cars without repeats within a cycle and checks presses against the recorded order; a press
 * uses up its turn even when it is wrong.
 */
#include "episodes/room7/race.h"

#include <algorithm>
#include <cstddef>

namespace tarsel::room7 {

int Race::laneX(int kind) {
    constexpr int right = 530;
    constexpr int middle = 410;
    constexpr int left = 290;
    return kind <= 2 ? right : kind <= 4 ? middle : left;
}

int Race::draw(double random) {
    const int left = static_cast<int>(RanNumArr.size());
    // With six kinds left, 0.5 gives index 3, which is kind 4 in a fresh cycle.
    const int index = std::clamp(static_cast<int>(random * left), 0, left - 1);
    const int kind = RanNumArr[static_cast<std::size_t>(index)];
    RanNumArr.erase(RanNumArr.begin() + index);
    if (RanNumArr.empty()) RanNumArr = {1, 2, 3, 4, 5, 6};
    if (CarNumArr.size() < recorded) CarNumArr.push_back(kind);
    ++come_;
    return kind;
}

Race::Press Race::press(int kind, bool crossed) {
    const auto p = static_cast<std::size_t>(presses_++);
    // A press whose car has not been drawn yet finds no entry and is wrong.
    const bool right = p < CarNumArr.size() && CarNumArr[p] == kind && crossed;
    return right ? Press::Right : Press::Wrong;
}

}  // namespace tarsel::room7
