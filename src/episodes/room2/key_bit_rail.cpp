#include "episodes/room2/key_bit_rail.h"

#include <algorithm>

namespace tarsel::room2 {
namespace {

/// A set of lamps, one bit for each: lamp k is bit k - 1.
constexpr unsigned lampsOf(std::initializer_list<int> numbers) {
    unsigned set = 0;
    for (const int lamp : numbers) set |= 1U << (lamp - 1);
    return set;
}

/// What one stop allows and lights. A pose of 0 stands for none.
struct Stop {
    int XValue;
    int FValue;  ///< The pose that may leave leftwards.
    int NValue;  ///< The two poses that may leave rightwards.
    int OValue;
    unsigned RValue;  ///< Lit by a turn here in pose C or B.
    int CValue;
    int BValue;
    int DValue;  ///< The pose that lights T on arriving from the right.
    unsigned TValue;
    int GValue;  ///< The pose that lights E on arriving from the left.
    unsigned EValue;
};

// clang-format off
constexpr std::array<Stop, KeyBitRail::stops> table{{
    {478, 2, 2, 2, 0,                      0, 0, 0, 0,                1, lampsOf({4})},
    {411, 1, 2, 1, lampsOf({4}),           2, 1, 0, lampsOf({4}),     2, lampsOf({4})},
    {344, 1, 2, 2, lampsOf({4}),           2, 1, 1, lampsOf({4}),     2, lampsOf({3})},
    {277, 2, 1, 2, lampsOf({3, 4}),        2, 1, 2, lampsOf({3, 4}),  1, lampsOf({3})},
    {210, 2, 1, 1, lampsOf({3, 4}),        1, 2, 2, lampsOf({3}),     1, lampsOf({2, 4})},
    {143, 1, 1, 1, lampsOf({2, 3, 4}),     1, 2, 2, lampsOf({4}),     2, lampsOf({2, 4})},
    {76,  1, 2, 2, lampsOf({2, 3, 4}),     1, 2, 1, lampsOf({2, 4}),  2, lampsOf({1, 3})},
    {9,   2, 2, 2, lampsOf({1, 2, 3, 4}),  1, 2, 1, lampsOf({3}),     0, 0},
}};
// clang-format on

const Stop& at(int stop) {
    return table.at(stop - 1);
}

}  // namespace

int KeyBitRail::xOf(int stop) {
    return at(stop).XValue;
}

bool KeyBitRail::solved() const {
    return std::all_of(lit_.begin(), lit_.end(), [](bool on) { return on; });
}

bool KeyBitRail::canGoLeft() const {
    return stop_ < stops && pose_ == at(stop_).FValue;
}

bool KeyBitRail::canGoRight() const {
    return stop_ > 1 && (pose_ == at(stop_).NValue || pose_ == at(stop_).OValue);
}

bool KeyBitRail::left() {
    if (!canGoLeft()) return false;
    const Stop& reached = at(++stop_);
    if (reached.DValue != 0 && pose_ == reached.DValue) light(reached.TValue);
    return true;
}

bool KeyBitRail::right() {
    if (!canGoRight()) return false;
    const Stop& reached = at(--stop_);
    if (reached.GValue != 0 && pose_ == reached.GValue) light(reached.EValue);
    return true;
}

void KeyBitRail::rotate() {
    const Stop& here = at(stop_);
    const bool matches =
        (here.CValue != 0 && pose_ == here.CValue) || (here.BValue != 0 && pose_ == here.BValue);
    if (matches) light(here.RValue);
    pose_ = pose_ == Upright ? Flat : Upright;
}

void KeyBitRail::light(unsigned lampSet) {
    for (int lamp = 1; lamp <= lamps; ++lamp) {
        if (lampSet & (1U << (lamp - 1))) lit_.at(lamp - 1) = true;
    }
}

}  // namespace tarsel::room2
