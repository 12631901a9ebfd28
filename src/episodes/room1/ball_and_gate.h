#pragma once

#include <array>
#include <optional>

namespace tarsel::room1 {

/// The maze's rules. Three balls move a cell at a time; a gate is open while a ball rests on one of its
/// switches, and is crossed in one jump. Any ball on the goal wins.
class BallAndGate {
public:
    /// In the order of the arrows `d1` .. `d4`.
    enum class Way { Left, Right, Up, Down };

    struct Cell {
        int row;
        int column;

        auto operator<=>(const Cell&) const = default;
    };

    static constexpr int ballCount = 3;
    static constexpr int gateCount = 6;
    static constexpr std::array ways{Way::Left, Way::Right, Way::Up, Way::Down};

    /// Balls and gates are numbered from 1.
    Cell cellOf(int ball) const { return balls_.at(ball - 1); }
    bool isOpen(int gate) const { return someBallOn(gate); }
    bool solved() const;
    /// Where a move would take the ball; nothing if it cannot go that way.
    std::optional<Cell> target(int ball, Way way) const;
    void move(int ball, Way way) { balls_.at(ball - 1) = target(ball, way).value(); }

    auto operator<=>(const BallAndGate&) const = default;

private:
    bool someBallOn(int value) const;

    std::array<Cell, ballCount> balls_{{{1, 3}, {1, 4}, {1, 5}}};
};

}  // namespace tarsel::room1
