#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/conditions.h"
#include "playtest/console.h"
#include "playtest/words.h"
#include "timeline/baked_art.h"

namespace tarsel {

/// The game's own art, read once for all the tests of a program.
BakedArt& gameArt();

/// The small rooms of `tests/art`, over the game's own art for all that they lack.
ArtLibrary& fixtureArt();

/// Where an episode's route is, if it has one.
std::filesystem::path routeFile(Room episode);

/// The whole app for a test to play, by the commands of `docs/routes.md`:
///
///     Game game{{room1::episode()}};
///     game.playRoute(Room{1}, 3);
///     game.run("room; tap mv14; select 2; tap mc");
///     EXPECT_TRUE(game.holds("flag 2 and held 2"));
///
/// A command that fails throws, and so ends the test with its reason.
class Game : public playtest::Player {
public:
    /// The episodes that are not given have no code.
    explicit Game(const std::vector<Episode>& episodes = {}, playtest::Options options = {},
                  ArtLibrary& art = gameArt());

    playtest::Console console{*this};

    std::string run(std::string_view line) { return console.run(line); }
    bool holds(std::string_view condition) { return playtest::holds(*this, condition); }
    /// The clip that a path names.
    Clip& clip(std::string_view path) const;
    /// Plays an episode's route up to and including a step.
    void playRoute(Room episode, int lastStep);
    /// How many pixels of a box of the stage, as it is drawn now at its own size, are of a colour.
    int pixels(const Area& box, const std::function<bool(int r, int g, int b)>& colour);
};

}  // namespace tarsel
