#pragma once

#include <array>
#include <compare>

namespace tarsel {

/// Everything is numbered once over all eight rooms, from 1. Each numbering has a type of its own, so
/// that a flag cannot be passed for an item.
template <class Tag, int Last>
struct Numbered {
    static constexpr int last = Last;
    int number = 0;

    constexpr Numbered() = default;
    constexpr explicit Numbered(int n) : number(n) {}
    /// The one so many places on, in a run of consecutive numbers.
    constexpr Numbered operator+(int places) const { return Numbered{number + places}; }
    constexpr auto operator<=>(const Numbered&) const = default;
};

using Flag = Numbered<struct FlagTag, 275>;        ///< A step of progress.
using Item = Numbered<struct ItemTag, 100>;        ///< A thing in the inventory.
using Hotspot = Numbered<struct HotspotTag, 101>;  ///< `mv<n>`: a spot of a room that opens a close-up.
using Inner = Numbered<struct InnerTag, 34>;       ///< `mc<n>`: a close-up within a close-up.
using HintPage = Numbered<struct HintPageTag, 78>;
using Rung = Numbered<struct RungTag, 13>;  ///< Of the garage's ladder.
using Room = Numbered<struct RoomTag, 8>;   ///< Episode n is played in room n.

/// The items that stand for several parts. `countedKinds` has a row for each, in this order.
enum class Counted { Wheel, Switch, Wire, Green, Coin, Screw, Bolt, Spanner, Arrow, Round, Picon, Cwheel };
inline constexpr int countedKindCount = 12;
inline constexpr int mostParts = 6;

/// One part of a counted item, numbered from 1.
struct Part {
    Counted kind;
    int number;
};

/// A yes or no for each number of a numbering.
template <class Number>
class Marks {
public:
    bool& operator[](Number n) { return marks_.at(n.number - 1); }
    bool operator[](Number n) const { return marks_.at(n.number - 1); }
    /// Whether a whole run of consecutive numbers is marked.
    bool all(Number first, int count) const {
        for (int k = 0; k < count; ++k) {
            if (!(*this)[first + k]) return false;
        }
        return true;
    }
    bool operator==(const Marks&) const = default;

private:
    std::array<bool, Number::last> marks_{};
};

}  // namespace tarsel
