#include <vector>

#include "episode_test.h"

namespace tarsel {
namespace {

/// The room as the player sees it, without the inventory and the buttons down the right.
std::vector<Pixel> roomPicture(Game& game) {
    const Image& image = game.console.screenshot(1);
    std::vector<Pixel> pixels;
    for (int y = 0; y < 540; ++y) {
        const Pixel* row = image.at(0, y);
        pixels.insert(pixels.end(), row + 92, row + 880);
    }
    return pixels;
}

}  // namespace

// A view is rebuilt whenever its frame is entered, and a continued game enters all of them afresh. So a room
// that looks different after a continue was showing something stale: an opened door drawn shut, say.
TEST_P(EveryEpisode, TheRoomViewShowsAtOnceWhatWasDone) {
    Game game{{episode}};
    game.run("new " + number);
    for (const playtest::Step& step : route.steps) {
        step.play(game.console);
        if (game.app().page() != "main") break;
        game.run("room");
        const std::vector<Pixel> before = roomPicture(game);
        game.run("key; restart; continue " + number + "; room");
        const std::vector<Pixel> after = roomPicture(game);
        std::size_t changed = 0;
        for (std::size_t k = 0; k < before.size(); ++k) changed += before[k] != after[k];
        EXPECT_EQ(changed, 0u) << "after the step at " << step.caption.place
                               << ", a continue changes this many pixels of the room";
    }
}

}  // namespace tarsel
