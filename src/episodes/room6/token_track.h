#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace tarsel::room6 {

/// The hatch's token track: fourteen cups joined by one groove, 1 - 2 - ... - 7 - 14 - 13 - ... - 9, with
/// the one-cup siding 8 off the junction 7. A token moves to a free neighbouring cup; tokens can only pass
/// each other by way of the siding. The bolt slides when tokens 1 to 5 stand in cups 9 to 13.
class TokenTrack {
public:
    static constexpr int slotCount = 14;
    static constexpr int tokenCount = 5;
    static constexpr int siding = 8;

    /// Where the tokens stand, token 1 first.
    using Deal = std::array<int, tokenCount>;

    static std::span<const int> neighbours(int slot);
    /// Shuffles the tokens onto cups 1 to 5. `draw` gives numbers in [0, 1); the first and last of the
    /// cups still free are drawn half as often as the others.
    static TokenTrack deal(const std::function<double()>& draw);

    explicit TokenTrack(Deal slots) : slots_(slots) {}

    int slotOf(int token) const { return slots_.at(token - 1); }
    std::optional<int> tokenOn(int slot) const;
    /// Whether the token in `from` may go to `to`.
    bool canMove(int from, int to) const;
    void move(int from, int to);
    bool solved() const;

    bool operator==(const TokenTrack&) const = default;

private:
    Deal slots_;
};

}  // namespace tarsel::room6
