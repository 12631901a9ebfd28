// The puzzle cabinet: the crank opens its grille, four balls fill its cups, and the sun and moon game
// behind them pays out two coins.

#include <utility>

#include "episodes/room3/clips.h"
#include "episodes/room3/numbers.h"
#include "episodes/room3/sun_and_moon.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room3 {
namespace {

/// Marks the chosen disc, and while it slides, the hollow that it goes to.
constexpr Glow chosen{.colour = {255, 255, 255}, .blur = 9, .strength = 5};

/// Shows a SunAndMoon: the hollows `hit1` .. take the taps, and the discs `s1` .. move between them.
class SunAndMoonView {
public:
    explicit SunAndMoonView(Scene& scene)
        : scene_(scene), skip_(scene, SkipButton::Offered::AfterFailedChecks, [this] { solve(); }) {
        for (int cell = 1; cell <= SunAndMoon::cellCount; ++cell) {
            scene.child("hit", cell).arm([this, cell] { tap(cell); });
        }
    }

private:
    Clip& disc(int number) const { return scene_.child("s", number); }
    Clip& cell(int number) const { return scene_.child("hit", number); }

    /// A disc's hollow first, then the free hollow that it is to step into.
    void tap(int tapped) {
        if (chosen_ == 0) {
            if (board_.discOn(tapped) == 0) return;
            chosen_ = tapped;
            disc(board_.discOn(tapped)).glow = chosen;
            return;
        }
        const int from = std::exchange(chosen_, 0);
        Clip& moving = disc(board_.discOn(from));
        if (!board_.canMove(from, tapped)) {
            moving.glow.reset();
            return;
        }
        board_.move(from, tapped);
        Clip& into = cell(tapped);
        into.glow = chosen;
        scene_.tweenBlocking(moving,
                             {.to = into.pose.position, .over = 500ms, .then = [this, &moving, &into] {
                                  moving.glow.reset();
                                  into.glow.reset();
                                  settle();
                              }});
    }

    void settle() {
        if (board_.solved()) return solve();
        skip_.checkFailed();
    }

    void solve() {
        skip_.disarm();
        for (int number = 1; number <= SunAndMoon::cellCount; ++number) cell(number).disarm();
        Latch{.solved = flag::discsSwapped, .opensTo = "b6"}.open(scene_);
    }

    Scene& scene_;
    SkipButton skip_;
    SunAndMoon board_;
    int chosen_ = 0;  ///< The hollow of the chosen disc, or 0.
};

}  // namespace

void addPuzzleCabinet(Library& library) {
    const PlacedParts plainBalls{.at = "b4", .prefix = "Green", .first = flag::firstCupFilled, .count = 3};
    const Effect finishWhenBare = when(coin::first && coin::second, finish(hotspot::puzzleCabinet));
    library.add("Symbol25copy_220",
                Target{.at = "b1", .hint = page::crank, .done = flag::grilleWound, .result = "b3"},
                Animation{.from = "b2", .to = "b3", .first = flag::grilleWound},
                Skip{.at = "b3", .when = flag::discsSwapped, .to = "b6"}, Door{.at = "b3", .opensTo = "b4"},
                Target{.at = "b4", .hint = page::balls, .done = flag::cupsFilled, .result = "b5"}, plainBalls,
                Rest{.at = "b4", .then = show("Orange1", flag::stripedCupFilled)},
                Skip{.at = "b5", .when = flag::discsSwapped, .to = "b6"}, Puzzle<SunAndMoonView>{.at = "b5"},
                PartPickup{.at = "b6", .parts = {coin::first, coin::second}, .then = finishWhenBare});

    // The cabinet in the room view: its grille, and the balls in their cups.
    library.add("Symbol215_219", FlagView{{flag::grilleWound}});
    library.add("Symbol217_221", PlacedParts{.prefix = "Green", .first = flag::firstCupFilled, .count = 3},
                Rest{.then = show("Orange1", flag::stripedCupFilled)});
}

}  // namespace tarsel::room3
