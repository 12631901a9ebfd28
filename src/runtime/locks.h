#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/effects.h"
#include "runtime/library.h"

namespace tarsel {

/// What all locks and puzzles share: the clue that they wait for, and how they open.
struct Latch {
    Condition clue;  ///< A right setting opens nothing until this holds.
    std::optional<Flag> solved;
    Effect then;                  ///< At the moment of solving, such as retiring the clue.
    Time delay = lockDelay;       ///< Input is off this long; then...
    std::optional<Move> opensTo;  ///< ...the clip goes here...
    Effect afterwards;            ///< ...and this happens.
    std::optional<Frame> result;  ///< Where a solved lock leads at once, if not to `opensTo`.

    /// Sends the clip of a lock that is solved already to its result, and says whether it did.
    bool passIfSolved(Scene& scene) const;
    void open(Scene& scene) const;
};

/// Dials `c1` .. that step one frame a tap and never wrap.
struct DialLock {
    Frame at = 1;
    std::vector<int> frameArr;  ///< The frame on which each dial must stand.
    std::string_view markers;   ///< The prefix of children that show frame 2 while their dial is right.
    Latch latch;

    void bind(Scene& scene) const;
};

/// Children that count their taps. One that has frames plays them on each tap, and should end as it began.
struct TapLock {
    Frame at = 1;
    std::string_view prefix = "c";
    std::vector<int> counts;
    Latch latch;

    void bind(Scene& scene) const;
};

/// Keys `c<firstKey>` .. `c<lastKey>` to be pressed in an order.
struct KeyLock {
    enum class WrongPress {
        RunOn,  ///< It is never forgiven: the lock has to be left and opened again.
        Reset,  ///< The order starts again, with the keys and lamps back on frame 1.
    };

    Frame at = 1;
    int firstKey = 1;
    int lastKey = 0;
    std::vector<int> CrctArr;  ///< The order.
    WrongPress wrongPress = WrongPress::RunOn;
    /// A pressed key stays on its frame 2. Otherwise a key that has frames plays them, as in a TapLock.
    bool keysStayDown = false;
    std::string_view lamps;  ///< The prefix of children that go to frame 2, one for each right press.
    bool showsHand = true;   ///< Off, the keys answer a press without the hand cursor.
    Latch latch;

    void bind(Scene& scene) const;
};

/// The child `SkipBtn` of a puzzle.
class SkipButton {
public:
    enum class Offered { FromTheStart, AfterFailedChecks };

    SkipButton(Scene& scene, Offered offered, Action solve);

    /// Counts a failed check. After 21 to 26 of them, drawn at random, the button shows.
    void checkFailed();
    void disarm();

private:
    ClipRef button_;
    int RandNum = 0;    ///< The failed checks that it takes.
    int RandCount = 0;  ///< The failed checks so far.
};

}  // namespace tarsel
