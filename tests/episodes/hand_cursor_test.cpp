#include <gtest/gtest.h>

#include <string>

#include "episodes/all/episodes.h"
#include "support/game.h"

namespace tarsel {
namespace {

/// Keys that answer a press without the hand cursor, beside a control of the same close-up that shows it.
struct QuietKeys {
    int episode;
    int routeSteps;  ///< Played before the close-up is opened.
    const char* opening;
    const char* prefix;
    int count;
    const char* handShownOn;
};

TEST(HandCursor, KeysOfTheseLocksAnswerWithoutIt) {
    for (const QuietKeys& keys : {
             QuietKeys{5, 0, "tap mv53; wait 4000", "mv53.c", 6, "mv53.Down_btn"},
             QuietKeys{5, 0, "tap mv100; tap mv100.door", "mv100.c", 3, "mv100.Down_btn"},
             QuietKeys{7, 1, "tap mv57; tap mv57.dd.door", "mv57.dd.c", 10, "mv57.Down_btn"},
             QuietKeys{8, 13, "tap mv93; tap mv93.door; while held 89: select 89; tap mv93.mc", "mv93.arr", 4,
                       "mv93.Down_btn"},
         }) {
        SCOPED_TRACE(keys.opening);
        const Room room{keys.episode};
        Game game{{allEpisodes().at(keys.episode - 1)}};
        game.run("new " + std::to_string(keys.episode));
        game.playRoute(room, keys.routeSteps);
        game.run("room");
        game.run(keys.opening);
        for (int k = 1; k <= keys.count; ++k) {
            const std::string path = keys.prefix + std::to_string(k);
            ASSERT_TRUE(game.holds("reachable " + path)) << path;
            EXPECT_TRUE(game.clip(path).listens(Pointer::Click)) << path << " answers a press";
            EXPECT_FALSE(game.clip(path).handCursor) << path;
        }
        EXPECT_TRUE(game.clip(keys.handShownOn).handCursor) << "other controls keep it";
    }
}

}  // namespace
}  // namespace tarsel
