#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "episodes/room6/episode.h"
#include "support/game.h"

namespace tarsel::room6 {
namespace {

/// The taps of the route's last step, which solve the token track.
std::vector<std::string> trackTaps() {
    std::ifstream route{routeFile(Room{6})};
    std::string line;
    std::string last;
    while (std::getline(route, line)) {
        if (!line.empty()) last = line;
    }
    std::vector<std::string> taps;
    std::stringstream moves{last};
    for (std::string tap; std::getline(moves, tap, ';');) taps.push_back(tap);
    return taps;
}

TEST(CellarHatch, HoldsInputOffFromTheSolveToTheEndPage) {
    // A save is taken only at rest; one taken while the ending played would reopen a solved hatch.
    Game game{{episode()}};
    game.playRoute(Room{6}, 22);
    game.run("room; random 0.9; tap mv75");
    std::vector<std::string> taps = trackTaps();
    ASSERT_GT(taps.size(), 1U);
    for (std::size_t k = 0; k + 1 < taps.size(); ++k) game.run(taps[k]);
    game.run(taps.back() + " &");

    for (int tick = 0; !game.holds("page finalpages"); ++tick) {
        ASSERT_LT(tick, 200) << "the end page never came";
        EXPECT_FALSE(game.inputOn()) << "at rest " << tick * 50 << " ms after the last move";
        game.wait(50ms);
    }
}

}  // namespace
}  // namespace tarsel::room6
