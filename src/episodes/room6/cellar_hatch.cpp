// The cellar hatch: its bolt is the token track, and sliding it home plays the ending.

#include <optional>
#include <utility>

#include "episodes/room6/clips.h"
#include "episodes/room6/numbers.h"
#include "episodes/room6/token_track.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room6 {
namespace {

/// Shows a TokenTrack: cups `hit1` .. `hit14` and tokens `s1` .. `s5`, which share one parent and let taps
/// through to the cups. A chosen token glows, and so does the cup that it goes to.
class HatchTrackView {
public:
    explicit HatchTrackView(Scene& scene)
        : scene_(scene), track_(TokenTrack::deal([&scene] { return scene.random(); })) {
        for (int slot = 1; slot <= TokenTrack::slotCount; ++slot) cup(slot).arm([this, slot] { tap(slot); });
        for (int token = 1; token <= TokenTrack::tokenCount; ++token) {
            piece(token).pose.position = cup(track_.slotOf(token)).pose.position;
        }
    }

private:
    static constexpr Time moveTime = 500ms;
    static constexpr Glow chosen{.blur = 3, .strength = 5};

    Clip& cup(int slot) const { return scene_.child("hit", slot); }
    Clip& piece(int token) const { return scene_.child("s", token); }

    void tap(int slot) {
        if (!chosen_) {
            if (const auto token = track_.tokenOn(slot)) {
                chosen_ = slot;
                piece(*token).glow = chosen;
            }
            return;
        }
        const int from = *std::exchange(chosen_, std::nullopt);
        Clip& token = piece(track_.tokenOn(from).value());
        if (!track_.canMove(from, slot)) return token.glow.reset();
        cup(slot).glow = chosen;
        scene_.tweenBlocking(token, {.to = cup(slot).pose.position,
                                     .over = moveTime,
                                     .then = [this, &token, from, slot] { arrive(token, from, slot); }});
    }

    void arrive(Clip& token, int from, int to) {
        track_.move(from, to);
        token.glow.reset();
        cup(to).glow.reset();
        if (!track_.solved() || !scene_.has(flag::scrollRead)) return;
        for (int slot = 1; slot <= TokenTrack::slotCount; ++slot) cup(slot).disarm();
        Latch{.then = drop(item::scroll), .opensTo = "b2"}.open(scene_);
    }

    Scene& scene_;
    TokenTrack track_;
    std::optional<int> chosen_;  ///< The cup of the chosen token.
};

}  // namespace

void addCellarHatch(Library& library) {
    library.add(
        "Symbol54copy4_329", Skip{.when = flag::hatchUnlocked, .to = "b2"}, Puzzle<HatchTrackView>{},
        Rest{.at = "b2",
             .then = when(!flag::hatchUnlocked, {flag::hatchUnlocked, finish(hotspot::cellarHatch),
                                                 reach(cellar), inputOff(), sendParent(playFrom(3))})});

    // The hatch itself: its room view, its close-up, the ending, and the open hatch after it. Input stays
    // off from the solve to the end page, so no save can catch the ending half played: a game continued
    // from there would find the hatch solved and no way left to the end page.
    constexpr int endingLast = 72;
    library.add("Symbol568_326", Skip{.when = flag::hatchUnlocked, .to = "s1"}, Rest{.at = 2},
                Passing{.at = 3, .then = inputOff()},
                Rest{.at = endingLast, .then = [](Scene& scene) { scene.game.endEpisode(); }},
                Rest{.at = "s1"});
    library.add("Symbol569_327", FlagView{{flag::hatchUnlocked}});
}

}  // namespace tarsel::room6
