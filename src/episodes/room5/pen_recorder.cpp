// The pen recorder: the crank turns its drum, and each turn draws its line on to the next dot.

#include <array>

#include "episodes/room5/clips.h"
#include "episodes/room5/numbers.h"
#include "runtime/kinds.h"

namespace tarsel::room5 {
namespace {

/// One move of the line `LineMc`, by its frames: input goes off, comes back, and the line stops.
struct LineMove {
    int inputOff;
    int inputOn;
    int stop;
};

// clang-format off
constexpr std::array<LineMove, 16> moves{{
    {2, 4, 5}, {6, 8, 9}, {10, 13, 14}, {15, 18, 19}, {20, 24, 25}, {26, 30, 31}, {32, 35, 36},
    {37, 41, 42}, {43, 45, 46}, {47, 50, 51}, {52, 54, 55}, {56, 58, 59}, {60, 64, 65}, {66, 70, 71},
    {72, 75, 76}, {77, 80, 81},
}};
// clang-format on
constexpr int eighthStop = 42;

/// `checkFun`: the lamp lights at the stops that carry the label "a9".
void checkFun(Scene& line) {
    if (line.clip.label() == "a9") line.clip.parent()->child("LightMc").gotoAndStop(2);
}

/// The line's own frames. The last stop leads back to the start, so that the next turn draws again.
struct LineMoves {
    void bind(Scene& scene) const {
        scene.restOn(1, [] {});
        for (const LineMove& move : moves) {
            scene.clip.onFrame(move.inputOff, [&scene] { scene.inputOff(); });
            scene.clip.onFrame(move.inputOn, [&scene] { scene.inputOn(); });
            scene.restOn(move.stop, [&scene, stop = move.stop] {
                if (stop == eighthStop) scene.set(flag::lineDrawn);
                checkFun(scene);
                if (stop == moves.back().stop) scene.clip.gotoAndStop(1);
            });
        }
    }
};

/// `CircleMcFun`: the crank turns a quarter, the lamp goes out and the line draws on.
void turnCrank(Scene& scene) {
    scene.child("CircleMc").nextFrame();
    scene.child("LightMc").gotoAndStop(1);
    Clip& line = scene.child("LineMc");
    line.gotoAndPlay(line.frame() + 1);
}

}  // namespace

void addPenRecorder(Library& library) {
    library.add("Symbol7copy6_214", Target{.hint = page::crank, .done = flag::crankFitted, .result = "b2"},
                Rest{.at = "b2", .then = flag::crankFitted},
                Button{.at = "b2", .child = "CircleMc", .then = turnCrank});
    library.add("Symbol544_221", LineMoves{});
    library.add("RecorderCrankView", FlagView{{flag::crankFitted}});
}

}  // namespace tarsel::room5
