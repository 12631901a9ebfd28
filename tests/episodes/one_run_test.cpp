#include <gtest/gtest.h>

#include <cstring>

#include "episodes/all/episodes.h"
#include "playtest/route.h"
#include "support/game.h"

namespace tarsel {
namespace {

/// The pixels that a player sees now.
std::vector<unsigned char> picture(Game& game) {
    const Image& image = game.console.screenshot(1);
    std::vector<unsigned char> pixels(image.bytes());
    std::memcpy(pixels.data(), image.at(image.area().x, image.area().y), image.bytes());
    return pixels;
}

// One app plays the eight routes in turn, going on from each end page by its next-episode button. Each game
// must start as it would in an app of its own: nothing of the one before it may be left over, neither in
// what a save would hold nor on the screen.
TEST(OneRun, PlaysAllEightEpisodesThroughTheNextEpisodeButton) {
    Game game{allEpisodes()};
    game.run("new 1");
    for (int number = 1; number <= Room::last; ++number) {
        const Room room{number};
        SCOPED_TRACE("episode " + std::to_string(number));
        if (number > 1) {
            game.run("tap nxtset");
            ASSERT_TRUE(game.hosts(room));
            ASSERT_EQ(game.app().page(), "title");
            EXPECT_FALSE(game.holds("at loadbtn 1")) << "a game never played has nothing to continue";
            game.run("tap play_btn");
        }
        Game alone{allEpisodes()};
        alone.run("new " + std::to_string(number));
        EXPECT_EQ(game.app().savedGame(), alone.app().savedGame());
        EXPECT_TRUE(picture(game) == picture(alone)) << "the first picture differs from a new app's";

        const playtest::Route route = playtest::Route::read(routeFile(room));
        route.play(game.console, route.steps.size());
        ASSERT_EQ(game.app().page(), "finalpages");
        ASSERT_TRUE(game.hosts(room));
    }
}

}  // namespace
}  // namespace tarsel
