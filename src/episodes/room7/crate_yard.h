#pragma once

#include <array>
#include <optional>

namespace tarsel::room7 {

/// The crate yard's rules. A swiped crate rolls until a crate, a pillar or the yard's edge stops it; a
/// crate that reaches a pit drops into it, fills it and stays there. Three bays at the top of the last
/// column want a star, a ring and a triangle crate, in that order from the top.
class CrateYard {
public:
    enum class Way { Left, Right, Up, Down };

    struct Cell {
        int row;     ///< 1 to 6, from the top.
        int column;  ///< 1 to 9, from the left.

        auto operator<=>(const Cell&) const = default;
    };

    struct Crate {
        Cell cell;
        bool sunk = false;

        auto operator<=>(const Crate&) const = default;
    };

    /// How far a drag has got: nothing yet, or read once and for all.
    struct Swipe {
        bool read = false;
        std::optional<Way> way;  ///< None for a pointer exactly level with the crate.
    };

    static constexpr int rows = 6;
    static constexpr int columns = 9;
    static constexpr int crateCount = 8;
    static constexpr int star = 4;
    static constexpr int ring = 3;
    static constexpr int triangle = 2;

    /// A drag from `press` that is now at `pointer`, on a crate whose centre is `crate`. The axis is the
    /// drag's, and the way along it is judged from the crate's centre.
    static Swipe read(double pressX, double pressY, double pointerX, double pointerY, double crateX,
                      double crateY);

    CrateYard();

    /// Crates are numbered from 1, as their clips `c1` .. `c8`.
    const Crate& crate(int k) const { return crates_.at(k - 1); }
    /// Where a swipe takes the crate; nothing if it cannot move.
    std::optional<Crate> target(int k, Way way) const;
    void move(int k, Way way);
    bool solved() const;

    auto operator<=>(const CrateYard&) const = default;

private:
    int& at(Cell cell) { return PropArr.at(cell.row - 1).at(cell.column - 1); }
    int at(Cell cell) const { return PropArr.at(cell.row - 1).at(cell.column - 1); }

    /// -1 a pit, 0 free, 1 a pillar, 2 to 4 the kind of the crate on it.
    std::array<std::array<int, columns>, rows> PropArr;
    std::array<Crate, crateCount> crates_;
};

}  // namespace tarsel::room7
