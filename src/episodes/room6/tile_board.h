#pragma once

#include <array>
#include <optional>

namespace tarsel::room6 {

/// The tile cabinet's rules. Eighteen tiles lie face up; tiles 2j - 1 and 2j show the same picture and
/// make pair j. The seven plain pairs must all be matched before the two framed ones are taken.
class TileBoard {
public:
    static constexpr int tileCount = 18;
    static constexpr int plainPairs = 7;
    static constexpr int starPair = 8;
    static constexpr int keyPair = 9;

    enum class Outcome {
        Held,     ///< The first tile of a try; it stays lit until the second.
        Matched,  ///< The pair leaves the board.
        Missed,   ///< A tile out of turn, the held tile again, or two unlike tiles: the try ends.
    };

    static constexpr int pairOf(int tile) { return (tile + 1) / 2; }

    /// The board as it opens. Plain pairs are only remembered once all seven are matched.
    TileBoard(bool plainPairsMatched, bool starTaken, bool keyTaken);

    bool onShow(int tile) const { return !matched_.at(pairOf(tile) - 1); }
    std::optional<int> held() const { return held_; }
    /// Pairs matched so far.
    int matchedCount() const;
    bool plainPairsMatched() const { return matchedCount() >= plainPairs; }

    /// A tap on a tile that is on show.
    Outcome tap(int tile);

private:
    bool inTurn(int pair) const { return plainPairsMatched() ? pair > plainPairs : pair <= plainPairs; }

    std::array<bool, keyPair> matched_{};
    std::optional<int> held_;
};

}  // namespace tarsel::room6
