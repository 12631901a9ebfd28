// The wall case: a lid, two recesses for the comet medallions, and behind them the star board that
// holds the star-shaped bulb.

#include "episodes/room8/clips.h"
#include "episodes/room8/numbers.h"
#include "episodes/room8/token_board.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room8 {
namespace {

/// Shows a TokenBoard: stars `m1` .. `m4` on the cells `hit1` .. `hit96`, moved by the arrows `arr1` ..
/// `arr4`. The board's numbers decide every move; the pictures only follow them.
class StarBoardView {
public:
    explicit StarBoardView(Scene& scene)
        : scene_(scene), skip_(scene, SkipButton::Offered::AfterFailedChecks, [this] { solve(); }) {
        for (int token = 1; token <= TokenBoard::tokenCount; ++token)
            star(token).pose.position = cell(board_.cellOf(token)).pose.position;
        for (int k = 1; k <= 4; ++k) scene.child("arr", k).arm([this, k] { press(k); });
        scene.child("ResetBtn").arm([this] { reset(); });
        // The arrows and the reset answer a tap without the hand cursor.
        for (int k = 1; k <= 4; ++k) scene.child("arr", k).handCursor = false;
        scene.child("ResetBtn").handCursor = false;
    }

private:
    static constexpr Time slide = 500ms;
    static constexpr Time checkDelay = 550ms;

    Clip& star(int token) const { return scene_.child("m", token); }
    Clip& cell(int number) const { return scene_.child("hit", number); }

    void press(int arrow) {
        // A check still waiting belongs to a tap that moved nothing: it counts, but runs no more.
        if (pending_.running()) {
            pending_.cancel();
            skip_.checkFailed();
        }
        const auto moved = board_.move(static_cast<TokenBoard::Arrow>(arrow));
        for (int token = 1; token <= TokenBoard::tokenCount; ++token) {
            if (!moved.at(token - 1)) continue;
            scene_.inputOff();
            star(token).tween(
                {.to = cell(board_.cellOf(token)).pose.position, .over = slide, .ease = Ease::SineIn});
        }
        pending_ = scene_.after(checkDelay, [this] { check(); });
    }

    void check() {
        if (board_.solved()) return solve();
        scene_.inputOn();
        skip_.checkFailed();
    }

    void solve() {
        pending_.cancel();
        for (int k = 1; k <= 4; ++k) scene_.child("arr", k).disarm();
        scene_.child("ResetBtn").disarm();
        skip_.disarm();
        Latch{.solved = flag::boardSolved, .opensTo = "b3"}.open(scene_);
    }

    void reset() {
        pending_.cancel();
        scene_.child("ResetBtn").disarm();
        scene_.clip.gotoAndStop("end");
    }

    Scene& scene_;
    SkipButton skip_;
    TokenBoard board_;
    Timer pending_;
};

}  // namespace

void addWallCase(Library& library) {
    library.add("Symbol22copy6_267",
                Door{.at = 1, .openWhen = flag::medallionsSet, .opensTo = "b1", .result = "b2"},
                Target{.hint = page::medallions, .done = flag::medallionsSet, .result = "b2"},
                PlacedParts{.at = "b1", .prefix = "p", .first = flag::firstMedallionSet, .count = 2},
                Skip{.at = "b2", .when = flag::boardSolved, .to = "b3"}, Puzzle<StarBoardView>{.at = "b2"},
                Pickup{.at = "b3", .item = item::bulb, .then = finish(hotspot::wallCase)},
                Rest{.at = "end", .then = stopAt("b2")});
    library.add("Symbol533_266", FlagView{{flag::medallionsSet, flag::boardSolved}});
    library.add("WallBulbView", FlagView{{item::bulb}});
}

}  // namespace tarsel::room8
