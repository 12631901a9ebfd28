#pragma once

#include <array>
#include <optional>
#include <variant>

namespace tarsel::room5 {

/// The cabinet's wheel. Six tokens stand on eight cells: seven at the ends of the spokes and the hub in
/// the middle, which is the only cell that touches the others. A token moves along its spoke into a free
/// neighbour, so every move goes into the hub or out of it. Cells and tokens are numbered from 1.
class HubWheel {
public:
    static constexpr int cellCount = 8;
    static constexpr int tokenCount = 6;
    static constexpr int hub = 7;

    /// A first tap on a token picks it up.
    struct Selected {
        int cell;
    };
    /// A second tap on a free neighbour moves it there.
    struct Moved {
        int from;
        int to;
    };
    /// Any other second tap lets go of the token, and picks up nothing.
    struct Dropped {};
    /// A tap on a free cell with nothing picked up.
    struct Nothing {};
    using Outcome = std::variant<Selected, Moved, Dropped, Nothing>;

    /// Token k starts on cell k; the hub and cell 8 are free.
    HubWheel();

    std::optional<int> tokenOn(int cell) const;
    std::optional<int> selected() const { return selected_; }
    bool canMove(int from, int to) const;
    Outcome tap(int cell);
    bool solved() const;

    bool operator==(const HubWheel&) const = default;

private:
    std::array<int, cellCount> tokens_{};  ///< The token on each cell, 0 for none.
    std::optional<int> selected_;          ///< The cell whose token is picked up.
};

}  // namespace tarsel::room5
