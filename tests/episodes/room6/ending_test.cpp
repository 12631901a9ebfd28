/*
 * Drives the token track through the scripted game and looks at it while things still move. Both
 * tests replay the route to step 22 and tap mv75; one reads which clips glow during a slide, the
 * other plays the route's last line and polls until the end page. Commands that end in & do not
 * wait for the game to come to rest, which is what makes these moments visible.
 */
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
    // A file that does not open gives no lines and so an empty list, which the caller's check on
    // the size catches.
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

TEST(CellarHatch, TheChosenTokenAndTheCupThatItGoesToGlowWhite) {
    Game game{{episode()}};
    game.playRoute(Room{6}, 22);
    game.run("room; random 0.9; tap mv75");
    const auto glowing = [&game](const std::string& prefix, int count) {
        std::vector<std::string> lit;
        for (int k = 1; k <= count; ++k) {
            const auto& glow = game.clip(prefix + std::to_string(k)).glow;
            if (glow) {
                EXPECT_EQ(glow->colour, (Colour{255, 255, 255})) << prefix << k;
                lit.push_back(prefix + std::to_string(k));
            }
        }
        return lit;
    };
    game.run("tap hit5");
    const std::vector<std::string> chosen = glowing("s", 5);
    ASSERT_EQ(chosen.size(), 1U) << "the token on the fifth cup";
    EXPECT_TRUE(glowing("hit", 14).empty());

    game.run("tap hit6 &; wait 250 &");
    EXPECT_EQ(glowing("s", 5), chosen);
    EXPECT_EQ(glowing("hit", 14), std::vector<std::string>{"hit6"}) << "while the token slides there";
    game.run("wait 500");
    EXPECT_TRUE(glowing("s", 5).empty() && glowing("hit", 14).empty());
}

TEST(CellarHatch, HoldsInputOffFromTheSolveToTheEndPage) {
    // A save is taken only at rest; one taken while the ending played would reopen a solved hatch.
    Game game{{episode()}};
    game.playRoute(Room{6}, 22);
    game.run("room; random 0.9; tap mv75");
    std::vector<std::string> taps = trackTaps();
    ASSERT_GT(taps.size(), 1U);
    // Writing k + 1 < size() leaves the last tap for the line below, and cannot wrap round on an
    // empty list as size() - 1 would.
    for (std::size_t k = 0; k + 1 < taps.size(); ++k) game.run(taps[k]);
    game.run(taps.back() + " &");

    for (int tick = 0; !game.holds("page finalpages"); ++tick) {
        // 200 ticks of 50 ms give the ending 10 seconds; this fatal assert is also what ends the
        // loop if the page never comes.
        ASSERT_LT(tick, 200) << "the end page never came";
        EXPECT_FALSE(game.inputOn()) << "at rest " << tick * 50 << " ms after the last move";
        game.wait(50ms);
    }
}

}  // namespace
}  // namespace tarsel::room6
