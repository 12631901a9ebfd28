#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episodes/all/episodes.h"
#include "support/game.h"

namespace tarsel {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> paths;
    for (int k = first; k <= last; ++k) paths.push_back(prefix + std::to_string(k));
    return paths;
}

/// A view of an episode, and what its controls show under the finger: the hand, nothing while they still
/// answer a press (quiet keys), or nothing because they are spent.
struct View {
    int episode;
    int routeSteps;  ///< Played before the view is opened from the room.
    const char* opening;
    std::vector<std::string> withHand;
    std::vector<std::string> quiet;
    std::vector<std::string> spent;
};

TEST(HandCursor, EachEpisodesControlsShowItOrNotAsTheirLocksAndPuzzlesSay) {
    for (const View& view : {
             // The study: its hotspots, the fuse box locked until the dark; the door's keypad is quiet.
             View{1, 0, "", {"mv1", "mv7", "mv14"}, {}, {"mv12"}},
             View{1, 0, "tap mv7", {"mv7.Down_btn"}, numbered("mv7.c", 0, 9), {}},
             // The hall: the weather cabinet's cells; once they are solved, the switchboard is spent.
             View{2, 7, "tap mv18; tap mv18.dd.door", numbered("hit", 1, 21), {}, {}},
             View{2, 8, "", {"mv19"}, {}, {"mv17"}},
             // The games room: the safe's wheels; the card table, once bare.
             View{3, 4, "tap mv34; tap door", numbered("mv34.c", 1, 5), {}, {}},
             View{3, 1, "", {"mv34"}, {}, {"mv32"}},
             // The laboratory: the time switch's door, and its four buttons, which are quiet.
             View{4, 0, "tap mv37; tap mc12", {"mc12.door"}, {}, {}},
             View{4, 0, "tap mv37; tap mc12; tap mc12.door", {"mv37.Down_btn"}, numbered("u", 1, 4), {}},
             // The clock tower: two key locks that are quiet.
             View{5, 0, "tap mv53; wait 4000", {"mv53.Down_btn"}, numbered("mv53.c", 1, 6), {}},
             View{5, 0, "tap mv100; tap mv100.door", {"mv100.Down_btn"}, numbered("mv100.c", 1, 3), {}},
             // The workshop: the tile cabinet's door and tiles, and the hatch's token track.
             View{6, 0, "tap mv80", {"mv80.door"}, {}, {}},
             View{6, 0, "tap mv80; tap mv80.door", numbered("mv80.a", 1, 18), {}, {}},
             View{6, 22, "tap mv75", numbered("mv75.hit", 1, 14), {}, {}},
             // The cellar garage: the lamp lock's lamps are quiet.
             View{7, 1, "tap mv57; tap mv57.dd.door", {"mv57.Down_btn"}, numbered("mv57.dd.c", 1, 10), {}},
             // The observatory: the star board's arrows and its reset are quiet.
             View{8,
                  13,
                  "tap mv93; tap mv93.door; while held 89: select 89; tap mv93.mc",
                  {"mv93.Down_btn"},
                  {"mv93.arr1", "mv93.arr2", "mv93.arr3", "mv93.arr4", "mv93.ResetBtn"},
                  {}},
         }) {
        SCOPED_TRACE("episode " + std::to_string(view.episode) + ": " + view.opening);
        Game game{{allEpisodes().at(view.episode - 1)}};
        game.run("new " + std::to_string(view.episode));
        game.playRoute(Room{view.episode}, view.routeSteps);
        game.run("room");
        if (*view.opening) game.run(view.opening);
        for (const std::string& path : view.withHand) {
            ASSERT_TRUE(game.holds("reachable " + path)) << path;
            EXPECT_TRUE(game.clip(path).handCursor) << path;
        }
        for (const std::string& path : view.quiet) {
            ASSERT_TRUE(game.holds("reachable " + path)) << path;
            EXPECT_TRUE(game.clip(path).listens(Pointer::Click)) << path << " answers a press";
            EXPECT_FALSE(game.clip(path).handCursor) << path;
        }
        for (const std::string& path : view.spent) {
            EXPECT_FALSE(game.clip(path).listens(Pointer::Click)) << path << " opens no more";
            EXPECT_FALSE(game.clip(path).handCursor) << path;
        }
    }
}

}  // namespace
}  // namespace tarsel
