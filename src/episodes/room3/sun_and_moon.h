#pragma once

#include <array>

namespace tarsel::room3 {

/// The sun and moon game: eight discs on fourteen hollows. Suns 1 to 4 start in the lane of hollows 1 to 4
/// and moons 5 to 8 in the lane of hollows 5 to 8; the lanes lead through 9 and 14 into the ring 10 to 13.
/// A disc steps along a groove into the free hollow at its other end. The suns and moons must change lanes.
class SunAndMoon {
public:
    static constexpr int cellCount = 14;
    static constexpr int discCount = 8;

    static bool isSun(int disc) { return disc <= discCount / 2; }
    static bool linked(int cell, int other);

    /// The disc in a hollow, or 0.
    int discOn(int cell) const { return discs_.at(cell - 1); }
    bool canMove(int from, int to) const { return discOn(from) != 0 && discOn(to) == 0 && linked(from, to); }
    void move(int from, int to);
    bool solved() const;

    bool operator==(const SunAndMoon&) const = default;

private:
    std::array<int, cellCount> discs_{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0};
};

}  // namespace tarsel::room3
