#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "playtest/console.h"

namespace tarsel::playtest {

/// A text from a route file, with the place that an error in it names ("episode1.route:12").
struct Line {
    std::string place;
    std::string text;
};

struct Step {
    Line caption;
    Line done;
    std::vector<Line> lines;
    std::optional<std::size_t> picture;  ///< How many of the lines come before its screenshot, if not all.

    /// At the end page every step is done, although the game has been forgotten by then.
    bool isDone(Player& player) const;
    /// Goes to the room view and plays the step from there. Throws PlayError unless that gets it done.
    void play(Console& console, const Action& takePicture = {}) const;
};

/// The solution of an episode, as `docs/routes.md` describes it.
struct Route {
    /// Both throw a PlayError that names the file and the line.
    static Route read(const std::filesystem::path& file);
    static Route parse(std::istream& in, const std::string& fileName);

    /// From a file name such as `episode3.route`. Without it, the route is played in the open episode.
    std::optional<Room> episode;
    std::vector<Step> steps;

    /// Gets into the episode's game, the saved one if there is one, and plays those of the first `count`
    /// steps that are not done.
    void play(Console& console, std::size_t count) const;
};

}  // namespace tarsel::playtest
