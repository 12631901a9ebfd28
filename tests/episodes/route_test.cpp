#include "episode_test.h"

namespace tarsel {
namespace {

std::vector<int> episodesWithRoutes() {
    std::vector<int> numbers;
    for (int number = 1; number <= Room::last; ++number) {
        if (exists(routeFile(Room{number}))) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

// Until a room has its route, it has nothing to be tested by.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryEpisode);
INSTANTIATE_TEST_SUITE_P(Routes, EveryEpisode, testing::ValuesIn(episodesWithRoutes()),
                         [](const auto& test) { return "episode" + std::to_string(test.param); });

TEST_P(EveryEpisode, PlaysToTheEndPage) {
    SCOPED_TRACE("to replay: echo 'route " + routeFile(room).string() + "' | tarsel-playtest");
    Game game{{episode}};
    game.console.beforeCommand = [&game](std::string_view command) {
        EXPECT_EQ(command.find("SkipBtn"), command.npos) << "a route solves its puzzles";
        // Nobody presses the hint button on the way, so see that it would have a page to show.
        if (const auto* document = game.app().episode(); document && document->state.Frm != 0) {
            gameArt().symbol("hints/page" + std::to_string(document->state.Frm));
        }
    };
    game.run("new " + number);

    for (auto step = route.steps.begin(); step != route.steps.end(); ++step) {
        EXPECT_FALSE(step->isDone(game)) << step->done.place << ": this holds before its step";
        step->play(game.console);
        for (auto earlier = route.steps.begin(); earlier != step; ++earlier) {
            ASSERT_TRUE(earlier->isDone(game))
                << earlier->done.place << ": this no longer holds after the step at " << step->caption.place;
        }
    }
    EXPECT_EQ(game.app().page(), "finalpages");
}

}  // namespace tarsel
