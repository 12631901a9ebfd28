#pragma once

#include <array>
#include <functional>
#include <span>

namespace tarsel::room4 {

/// The rack of the apothecary's cupboard. Ten numbered vials stand in fourteen cells joined by grooves:
/// cells 1 to 5 in a top row, 6 to 10 in a bottom row, and 12, 13, 14 running down from 2 to 7, with 11
/// beside 13. A vial slides along a groove into a free cell. Vial k on cell k, for all ten, wins.
class VialRack {
public:
    static constexpr int cellCount = 14;
    static constexpr int vialCount = 10;

    /// Vial k on cell k.
    VialRack();
    /// A fresh deal. `random` gives numbers in [0, 1); each of the fourteen draws takes the cell nearest
    /// to it in what is left, so the two ends of the list come up half as often as the others.
    static VialRack dealt(const std::function<double()>& random);

    /// The cells that a groove joins to `cell`.
    static std::span<const int> linksOf(int cell);

    /// The vial on a cell, or 0 when it is free.
    int vialOn(int cell) const { return vials_.at(cell - 1); }
    int cellOf(int vial) const;
    /// Whether the vial on `from` can slide to `to`.
    bool canMove(int from, int to) const;
    /// Slides the vial on `from` to `to`, which must be allowed.
    void move(int from, int to);
    bool solved() const;

    bool operator==(const VialRack&) const = default;

private:
    std::array<int, cellCount> vials_{};
};

}  // namespace tarsel::room4
