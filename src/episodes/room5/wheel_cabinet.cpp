// The cabinet with the spoked wheel: a door, the six tokens, and the pendulum in the compartment below.

#include <variant>

#include "episodes/room5/clips.h"
#include "episodes/room5/hub_wheel.h"
#include "episodes/room5/numbers.h"
#include "runtime/effects.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room5 {
namespace {

constexpr Glow picked{.colour = {255, 255, 255}, .alpha = 1, .blur = 3, .strength = 5};
constexpr Time slide = 500ms;

/// Shows a HubWheel: cells `hit1` .. `hit8`, which take the taps, and tokens `s1` .. `s6` over them.
class WheelView {
public:
    // The tap handlers capture this, so the view must stay at one address for as long as the cells
    // are armed.
    explicit WheelView(Scene& scene) : scene_(scene) {
        for (int k = 1; k <= HubWheel::cellCount; ++k) cell(k).arm([this, k] { tap(k); });
    }

private:
    Clip& cell(int k) const { return scene_.child("hit", k); }
    Clip& token(int n) const { return scene_.child("s", n); }

    // The wheel decides what a tap means and this only shows it; an outcome other than the three
    // tested here changes nothing on screen.
    void tap(int k) {
        const HubWheel::Outcome outcome = wheel_.tap(k);
        if (const auto* selected = std::get_if<HubWheel::Selected>(&outcome)) {
            token(*wheel_.tokenOn(selected->cell)).glow = picked;
        } else if (const auto* moved = std::get_if<HubWheel::Moved>(&outcome)) {
            slideInto(moved->to);
        } else if (std::holds_alternative<HubWheel::Dropped>(outcome)) {
            clearGlows();
        }
    }

    // The wheel has already made the move, which is why the token is looked up on its new cell;
    // only the picture still has to catch up.
    void slideInto(int to) {
        cell(to).glow = picked;
        Clip& moving = token(*wheel_.tokenOn(to));
        scene_.tweenBlocking(moving,
                             {.to = cell(to).pose.position, .over = slide, .then = [this] { settle(); }});
    }

    // Runs when the slide ends, so a solving move is seen to arrive before the door starts to
    // play.
    void settle() {
        clearGlows();
        if (!wheel_.solved()) return;
        for (int k = 1; k <= HubWheel::cellCount; ++k) cell(k).disarm();
        Latch{.solved = flag::cabinetSolved, .opensTo = playFrom("b2")}.open(scene_);
    }

    // Resets every cell and token, so nobody has to remember which token was picked or which cell
    // it went to.
    void clearGlows() const {
        for (int k = 1; k <= HubWheel::cellCount; ++k) cell(k).glow.reset();
        for (int n = 1; n <= HubWheel::tokenCount; ++n) token(n).glow.reset();
    }

    Scene& scene_;
    HubWheel wheel_;
};

}  // namespace

// "b1" holds the puzzle, "b2" to "b3" the animation that its solution plays, and "b3" the
// pendulum. The skip keeps a solved cabinet from showing the wheel again.
void addWheelCabinet(Library& library) {
    library.add("Symbol39copy4_289", Door{.openWhen = flag::cabinetSolved, .opensTo = "b1", .result = "b3"},
                Skip{.at = "b1", .when = flag::cabinetSolved, .to = "b3"}, Puzzle<WheelView>{.at = "b1"},
                Animation{.from = "b2", .to = "b3"},
                Pickup{.at = "b3", .item = item::pendulum, .then = finish(hotspot::wheelCabinet)});
    library.add("Symbol310_287", FlagView{{flag::cabinetSolved}});
}

}  // namespace tarsel::room5
