// The tile cabinet: behind its door, eighteen tiles to be matched in pairs. The two framed pairs hold the
// brass star and the winding key, and are only taken once the seven plain pairs are gone.

#include "episodes/room6/clips.h"
#include "episodes/room6/numbers.h"
#include "episodes/room6/tile_board.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"

namespace tarsel::room6 {
namespace {

/// Shows a TileBoard: tiles `a1` .. `a18`, each lit on its frame 2. Rewards fly from `PointMc`.
class TileCabinetView {
public:
    explicit TileCabinetView(Scene& scene)
        : scene_(scene),
          board_(scene.has(flag::plainPairsMatched), scene.has(item::brassStar),
                 scene.has(item::windingKey)) {
        for (int k = 1; k <= TileBoard::tileCount; ++k) scene.child("a", k).arm([this, k] { tap(k); });
        turnBack();
    }

private:
    static constexpr Time showTime = 300ms;

    void tap(int tile) {
        scene_.child("a", tile).gotoAndStop(2);
        const TileBoard::Outcome outcome = board_.tap(tile);
        if (outcome == TileBoard::Outcome::Held) return;
        scene_.pause(showTime, [this, outcome, tile] {
            turnBack();
            if (outcome == TileBoard::Outcome::Matched) reward(TileBoard::pairOf(tile));
        });
    }

    void turnBack() {
        for (int k = 1; k <= TileBoard::tileCount; ++k) {
            Clip& tile = scene_.child("a", k);
            tile.gotoAndStop(1);
            tile.visible = board_.onShow(k);
        }
    }

    void reward(int pair) {
        if (board_.matchedCount() == TileBoard::plainPairs) scene_.set(flag::plainPairsMatched);
        if (pair == TileBoard::starPair) give(item::brassStar);
        if (pair == TileBoard::keyPair) give(item::windingKey);
    }

    void give(Item item) {
        if (scene_.has(item)) return;
        scene_.state.objectTakeArr[item] = true;
        if (scene_.has(item::brassStar && item::windingKey)) scene_.run(finish(hotspot::tileCabinet));
        scene_.game.inventory.giveFrom(scene_.child("PointMc"), item);
    }

    Scene& scene_;
    TileBoard board_;
};

}  // namespace

void addTileCabinet(Library& library) {
    library.add("Symbol3copy9_203", Door{.opened = flag::cabinetOpen}, Puzzle<TileCabinetView>{.at = "b2"});
    library.add("Symbol409_202", FlagView{{flag::cabinetOpen, flag::plainPairsMatched}});
    library.add("StarPairView", FlagView{{item::brassStar}});
    library.add("KeyPairView", FlagView{{item::windingKey}});
}

}  // namespace tarsel::room6
