// The electric weather cabinet: behind its door a board of sliding tiles, which counts only once the
// switchboard has power, and behind the board a drawer with the lever and the small key.

#include "episodes/room2/clips.h"
#include "episodes/room2/numbers.h"
#include "episodes/room2/sliding_tiles.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room2 {
namespace {

constexpr Time slideTime = 300ms;

/// Shows SlidingTiles: the cells `hit1` .. `hit21` take the presses, and the tiles `g1` .. `g20` slide
/// between the cells' places.
class TilesView {
public:
    explicit TilesView(Scene& scene)
        : scene_(scene), skip_(scene, SkipButton::Offered::AfterFailedChecks, [this] { solve(); }) {
        for (int cell = 1; cell <= SlidingTiles::cellCount; ++cell) {
            scene.child("hit", cell).arm([this, cell] { press(cell); }, Pointer::Press);
        }
        // The board lies dark under a "No power" window until the switchboard has power; then its plug
        // lights, as it does over the diagram. The tiles slide either way.
        scene.child("plugLit").visible = powered();
        scene.child("noPower").visible = !powered();
    }

private:
    bool powered() const { return scene_.has(flag::leadsIn); }

    void press(int cell) {
        const int tile = tiles_.tileOn(cell);
        const auto into = tiles_.slide(cell);
        if (!into) return;
        Clip& moved = scene_.child("g", tile);
        const Point to = scene_.child("hit", *into).pose.position;
        scene_.tweenBlocking(moved, {.to = to, .over = slideTime, .then = [this] { settle(); }});
    }

    void settle() {
        if (tiles_.solved() && powered()) return solve();
        // Without power the button could never do anything, so it never shows.
        if (powered()) skip_.checkFailed();
    }

    void solve() {
        skip_.disarm();
        for (int cell = 1; cell <= SlidingTiles::cellCount; ++cell) scene_.child("hit", cell).disarm();
        Latch{.solved = flag::tilesSolved, .then = finish(hotspot::switchboard), .opensTo = "b2"}.open(
            scene_);
    }

    Scene& scene_;
    SkipButton skip_;
    SlidingTiles tiles_;
};

}  // namespace

void addWeatherCabinet(Library& library) {
    const Effect finishWhenBare = when(item::lever && item::envelopeKey, finish(hotspot::weatherCabinet));
    library.add("Symbol12_199", Door{.openWhen = flag::tilesSolved, .opensTo = "b1", .result = "b2"},
                Skip{.at = "b1", .when = flag::tilesSolved, .to = "b2"}, Puzzle<TilesView>{.at = "b1"},
                Pickup{.at = "b2", .item = item::lever, .then = finishWhenBare},
                Pickup{.at = "b2", .item = item::envelopeKey, .then = finishWhenBare});
    library.add("Symbol88_198", FlagView{{flag::tilesSolved}});
    library.add("DrawerLeverView", FlagView{{item::lever}});
    library.add("DrawerKeyView", FlagView{{item::envelopeKey}});
}

}  // namespace tarsel::room2
