// The maze cabinet: four stars lower its shutter, and the maze behind the door holds the door key.

#include <cstdlib>

#include "episodes/room1/ball_and_gate.h"
#include "episodes/room1/clips.h"
#include "episodes/room1/numbers.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room1 {
namespace {

/// Shows a BallAndGate: balls `c1` .., gates `l1` .., and the arrows `d1` .. `d4` in `ArrowClip`.
class MazeView {
public:
    // The handlers capture this, so the view must stay at one address while they are armed. The
    // skip button ends in the same solve() as a win. No gate needs updating here, since the balls
    // start on plain floor and hold no switch.
    explicit MazeView(Scene& scene)
        : scene_(scene), skip_(scene, SkipButton::Offered::FromTheStart, [this] { solve(); }) {
        for (int ball = 1; ball <= BallAndGate::ballCount; ++ball)
            scene.child("c", ball).arm([this, ball] { choose(ball); });
        hideArrows();
    }

private:
    using Way = BallAndGate::Way;

    static constexpr Point cellSize{50, 45};
    // A sideways jump over a gate is 97 wide, not two cells of 50; a jump up or down is two plain
    // rows, 90.
    static constexpr double sidewaysJump = 97;

    // Relies on the order of Way: Left is 0 and gives d1, Down is 3 and gives d4.
    Clip& arrow(Way way) const { return scene_.child("ArrowClip").child("d", static_cast<int>(way) + 1); }

    void hideArrows() const {
        for (const Way way : BallAndGate::ways) arrow(way).visible = false;
    }

    void choose(int ball) {
        scene_.child("ArrowClip").pose.position = scene_.child("c", ball).pose.position;
        for (const Way way : BallAndGate::ways) {
            arrow(way).visible = maze_.target(ball, way).has_value();
            // Armed again at each choice, because the handler holds the chosen ball. Blocked ways
            // are armed too but hidden: roll() must be reached only from a visible arrow, as
            // move() calls value() on the target and throws if there is none.
            arrow(way).arm([this, ball, way] { roll(ball, way); });
        }
    }

    void roll(int ball, Way way) {
        hideArrows();
        // Read before the move, since the step on screen is the difference between the old cell
        // and the new one.
        const auto from = maze_.cellOf(ball);
        maze_.move(ball, way);
        const int columns = maze_.cellOf(ball).column - from.column;
        const int rows = maze_.cellOf(ball).row - from.row;
        // From column 2 to 4 through gate 2, columns is 2 and the step 2 * 97 / 2 = 97; to the
        // left it is -97.
        const Point step{columns * (std::abs(columns) == 2 ? sidewaysJump / 2 : cellSize.x),
                         rows * cellSize.y};
        Clip& clip = scene_.child("c", ball);
        scene_.tweenBlocking(clip,
                             {.to = clip.pose.position + step, .over = 500ms, .then = [this] { settle(); }});
    }

    void settle() {
        if (maze_.solved()) return solve();
        // All gates are gone through, not just one, because a ball that leaves a switch may shut a
        // gate while its new cell opens another.
        for (int gate = 1; gate <= BallAndGate::gateCount; ++gate)
            scene_.child("l", gate).visible = !maze_.isOpen(gate);
    }

    void solve() {
        hideArrows();
        Latch{.solved = flag::mazeSolved, .opensTo = "b4"}.open(scene_);
    }

    Scene& scene_;
    SkipButton skip_;
    // The balls' places live only here, so a new view starts with them back in the top row; the
    // lasting result is the flag mazeSolved.
    BallAndGate maze_;
};

}  // namespace

void addMazeCabinet(Library& library) {
    library.add(
        "Symbol25_72",
        SlotTarget{.hint = page::stars, .firstSlot = flag::firstStarPlaced, .done = flag::shutterDown},
        Door{.at = "b2", .openWhen = flag::mazeSolved, .opensTo = "b3", .result = "b4"},
        Puzzle<MazeView>{.at = "b3"},
        Pickup{.at = "b4", .item = item::doorKey, .then = finish(hotspot::mazeCabinet)});
    library.add("Symbol132_66", FlagView{{flag::shutterDown, flag::mazeSolved}},
                Rest{.at = 3, .then = show("object10", !item::doorKey)});

    // Each hollow, and its picture in the room view.
    struct Hollow {
        std::string_view slot;
        std::string_view picture;
    };
    constexpr Hollow hollows[]{{"Symbol26_74", "Symbol26copy4_67"},
                               {"Symbol26copy_76", "Symbol26copy5_69"},
                               {"Symbol26copy2_77", "Symbol26copy6_70"},
                               {"Symbol26copy3_75", "Symbol26copy7_68"}};
    // The table's order decides the flags: the first hollow gets 31, the last 34. A fifth would
    // get 35, which is shutterDown.
    for (Flag filled = flag::firstStarPlaced; const Hollow& hollow : hollows) {
        library.add(hollow.slot, Skip{.when = filled && !flag::shutterDown, .to = "a3"},
                    Passing{.at = "a2", .then = filled});
        // The room keeps its stars once the shutter has dropped, as the close-up's front does.
        library.add(hollow.picture, Skip{.when = filled, .to = "a3"});
        // Comes last, so that the slot and its picture share one flag.
        filled = filled + 1;
    }
}

}  // namespace tarsel::room1
