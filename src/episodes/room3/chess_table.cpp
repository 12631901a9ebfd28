// The coin-operated chess table: two coins lift its lid, and the knight game under it gives the crown.

#include "episodes/room3/clips.h"
#include "episodes/room3/knight_capture.h"
#include "episodes/room3/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room3 {
namespace {

/// A red rim round each pawn that a knight can take, as on the rules card.
constexpr Glow shining{.colour = {255, 0, 0}, .blur = 5, .strength = 4};
constexpr Time jump = 300ms;
constexpr Time skipDelay = 200ms;

/// Shows a KnightCapture: pawns `c1` .. `c15` and knights `c16`, `c17`, each on its square.
class KnightView {
public:
    explicit KnightView(Scene& scene)
        : scene_(scene), skip_(scene, SkipButton::Offered::FromTheStart, [this] { solve(skipDelay); }) {
        markReach();
    }

private:
    Clip& man(int number) const { return scene_.child("c", number); }

    void markReach() {
        for (const int pawn : board_.inReach()) {
            man(pawn).glow = shining;
            man(pawn).arm([this, pawn] { take(pawn); });
        }
    }

    void unmark() {
        for (int pawn = 1; pawn <= KnightCapture::pawnCount; ++pawn) {
            man(pawn).glow.reset();
            man(pawn).disarm();
        }
    }

    void take(int pawn) {
        unmark();
        Clip& knight = man(board_.take(pawn));
        knight.raise();
        scene_.tweenBlocking(knight, {.to = man(pawn).pose.position, .over = jump, .then = [this, pawn] {
                                          man(pawn).visible = false;
                                          settle();
                                      }});
    }

    void settle() {
        if (board_.solved()) return solve(lockDelay);
        markReach();
    }

    void solve(Time delay) {
        skip_.disarm();
        unmark();
        Latch{.solved = flag::boardCleared, .delay = delay, .opensTo = "b4"}.open(scene_);
    }

    Scene& scene_;
    SkipButton skip_;
    KnightCapture board_;
};

}  // namespace

void addChessTable(Library& library) {
    library.add("Symbol18copy_264", Skip{.at = "b1", .when = flag::boardCleared, .to = "b4"},
                Skip{.at = "b1", .when = flag::coinsIn, .to = "b2"}, Target{.at = "b1", .hint = page::coins},
                PlacedParts{.at = "b1", .prefix = "Coin", .first = flag::firstSlotFilled, .count = 2},
                Door{.at = "b2", .openWhen = flag::boardCleared, .opensTo = "b3", .result = "b4"},
                Puzzle<KnightView>{.at = "b3"},
                Pickup{.at = "b4", .item = item::crown, .then = finish(hotspot::chessTable)});
    // The scoreboard that the cleared board puts up.
    library.add("Symbol219_263", FlagView{{flag::boardCleared}});
}

}  // namespace tarsel::room3
