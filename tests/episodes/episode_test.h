#pragma once

#include <gtest/gtest.h>

#include "episodes/all/episodes.h"
#include "playtest/route.h"
#include "support/game.h"

namespace tarsel {

/// A test that runs for each episode that has a route, under a name that ends in "/episodeN".
class EveryEpisode : public testing::TestWithParam<int> {
protected:
    const Room room{GetParam()};
    const std::string number = std::to_string(GetParam());
    const Episode episode = allEpisodes().at(GetParam() - 1);
    const playtest::Route route = playtest::Route::read(routeFile(room));
};

}  // namespace tarsel
