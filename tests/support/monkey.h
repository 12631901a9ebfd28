#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "support/game.h"

namespace tarsel {

/// Plays at random, as an impatient player might. It acts only through commands, so a list of those replays
/// it.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : game_(game), generator_(seed) {}

    /// One tap, drag or use of an item, often without waiting for what it sets going. Should it get out of
    /// its episode, it goes back in.
    void act();
    /// One tap or drag on whatever page is on show, often without waiting for what it sets going.
    void wander();

    /// A number from 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(generator_() % count); }
    bool oneIn(int count) { return below(count) == 0; }

private:
    std::string gesture();
    Point anyPoint();
    /// A point on something that listens; in a game, most often in the scene and seldom on a button round it.
    Point likelyPoint();
    void selectAnyItem();

    Game& game_;
    std::mt19937_64 generator_;
};

}  // namespace tarsel
