#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "episodes/all/episodes.h"
#include "host/files/assets.h"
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

// A room's timelines and pictures go when its episode ends, and are read again when it is played again: the
// second game must look and play as the first, and nothing of the shell that stays on show may go.
TEST(OneRun, LetsAnEndedEpisodesArtGoAndPlaysItAgainAsNew) {
    BakedArt art{Assets::find().art()};
    std::vector<std::string> forgotten;
    Game* playing = nullptr;
    art.forgetting = [&](const std::vector<std::string>& files) {
        forgotten.insert(forgotten.end(), files.begin(), files.end());
        playing->console.forget(files);
    };
    Game game{allEpisodes(), {}, art};
    playing = &game;
    const playtest::Route route = playtest::Route::read(routeFile(Room{1}));
    game.run("new 1");
    const std::vector<unsigned char> first = picture(game);
    route.play(game.console, route.steps.size());
    EXPECT_THAT(forgotten, testing::IsEmpty()) << "nothing goes while the episode is hosted";

    game.run("new 1");
    const auto named = [&forgotten](const std::string& name) {
        return std::ranges::any_of(forgotten,
                                   [&name](const std::string& file) { return file.ends_with(name); });
    };
    EXPECT_TRUE(named("room1/room.pictures"));
    EXPECT_FALSE(named("shell/ads.pictures"));
    EXPECT_TRUE(picture(game) == first) << "the first picture differs from the first game's";
    route.play(game.console, route.steps.size());
    EXPECT_EQ(game.app().page(), "finalpages");
}

}  // namespace
}  // namespace tarsel
