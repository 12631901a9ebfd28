/*
 * Turns drags into swipes and rolls crates over a grid of pits, pillars and crate kinds. target()
 * works out where a roll ends and changes nothing; move() carries the result into both PropArr and
 * crates_, which must stay in step, and solved() reads the grid alone.
 */
#include "episodes/room7/crate_yard.h"

#include <cmath>

namespace tarsel::room7 {
namespace {

using Cell = CrateYard::Cell;

constexpr int pit = -1;
constexpr int vacant = 0;
// The order of the codes counts: a cell below pillar can be entered, while pillar and the crate
// kinds above it stop a roll.
constexpr int pillar = 1;
/// A drag shorter than this, either way, is not yet a swipe.
constexpr double threshold = 10;

Cell next(Cell cell, CrateYard::Way way) {
    using enum CrateYard::Way;
    return {cell.row + (way == Down) - (way == Up), cell.column + (way == Right) - (way == Left)};
}

bool inYard(Cell cell) {
    return cell.row >= 1 && cell.row <= CrateYard::rows && cell.column >= 1 &&
           cell.column <= CrateYard::columns;
}

}  // namespace

CrateYard::Swipe CrateYard::read(double pressX, double pressY, double pointerX, double pointerY,
                                 double crateX, double crateY) {
    const double mx = std::trunc(pressX);
    const double my = std::trunc(pressY);
    const double dx = std::abs(mx - pointerX);
    const double dy = std::abs(my - pointerY);
    if (dx <= threshold && dy <= threshold) return {};
    // Equal distances count as vertical. A level drag from 130 to 115 on a crate centred at 100
    // still reads Right, as 115 lies right of the centre.
    if (dx > dy) {
        if (pointerX == crateX) return {.read = true};
        return {.read = true, .way = pointerX > crateX ? Way::Right : Way::Left};
    }
    if (pointerY == crateY) return {.read = true};
    return {.read = true, .way = pointerY > crateY ? Way::Down : Way::Up};
}

// clang-format off
CrateYard::CrateYard()
    : PropArr{{
          {0, 0, 0, 0, 4, -1, 0, 0, 0},
          {-1, 2, 0, 0, 0, 0, 0, -1, 0},
          {0, 0, 0, 3, -1, 0, 0, 0, 0},
          {4, 0, 0, 0, 1, 0, 0, 0, -1},
          {0, 2, 0, 0, 0, 0, 0, 0, 1},
          {0, 0, 1, 0, 0, 4, 3, 2, 0},
      }},
      crates_{{{{1, 5}}, {{2, 2}}, {{3, 4}}, {{4, 1}}, {{5, 2}}, {{6, 6}}, {{6, 7}}, {{6, 8}}}} {}
// clang-format on

std::optional<CrateYard::Crate> CrateYard::target(int k, Way way) const {
    const Crate& from = crate(k);
    if (from.sunk) return std::nullopt;
    Crate to = from;
    for (Cell cell = next(from.cell, way); inYard(cell) && at(cell) < pillar; cell = next(cell, way)) {
        to.cell = cell;
        // The pit's cell is taken before the roll stops: from the opening board, crate 1 swiped
        // right from {1, 5} ends sunk at {1, 6}.
        if (at(cell) == pit) {
            to.sunk = true;
            break;
        }
    }
    if (to.cell == from.cell) return std::nullopt;
    return to;
}

void CrateYard::move(int k, Way way) {
    // Throws when the crate cannot move, so ask target() first.
    const Crate to = target(k, way).value();
    Crate& crate = crates_.at(k - 1);
    // A filled pit becomes free floor that later crates roll over. The kind is read from the old
    // cell, so that cell is cleared afterwards.
    at(to.cell) = to.sunk ? vacant : at(crate.cell);
    at(crate.cell) = vacant;
    crate = to;
}

bool CrateYard::solved() const {
    return at({1, columns}) == star && at({2, columns}) == ring && at({3, columns}) == triangle;
}

}  // namespace tarsel::room7
