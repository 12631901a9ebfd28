/*
 * Reads a solution as steps of console commands and plays it. Parsing gives each step a caption,
 * its commands and one "done" condition; playing first gets into the right episode, then passes
 * over steps that are done already, so a route can take up a game half way. An error from a
 * command comes out with the place of its line put before it.
 */
#include "playtest/route.h"

#include <algorithm>
#include <fstream>
#include <span>

#include "playtest/conditions.h"
#include "playtest/navigation.h"
#include "playtest/words.h"

namespace tarsel::playtest {
namespace {

[[noreturn]] void fail(const Line& line, std::string_view why) {
    throw PlayError(line.place + ": " + std::string{why});
}

/// Does some work for a line, and puts its place before any error.
template <class Work>
auto at(const Line& line, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail(line, error.what());
    }
}

std::optional<Room> episodeOf(const std::string& fileName) {
    for (int number = 1; number <= Room::last; ++number) {
        if (fileName == "episode" + std::to_string(number) + ".route") return Room{number};
    }
    return std::nullopt;
}

// Anything that is neither the condition nor the picture mark is taken for a command, and is not
// checked until the console runs it.
void addLine(Step& step, Line line) {
    Words words{line.text};
    if (words.accept("done")) {
        if (!step.done.text.empty()) fail(line, "the step has a \"done\" already");
        step.done = {line.place, std::string{words.rest()}};
    } else if (line.text == "picture") {
        if (step.picture) fail(line, "the step has a \"picture\" already");
        // The number of commands read so far: with two before the mark it is 2, and Step::play
        // splits the list there.
        step.picture = step.lines.size();
    } else {
        step.lines.push_back(std::move(line));
    }
}

}  // namespace

Route Route::read(const std::filesystem::path& file) {
    std::ifstream in{file};
    if (!in) throw PlayError("cannot read " + file.string());
    return parse(in, file.filename().string());
}

Route Route::parse(std::istream& in, const std::string& fileName) {
    Route route{.episode = episodeOf(fileName)};
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Blank lines are counted before they are skipped, so that places match the file.
        const Line line{fileName + ":" + std::to_string(number), std::string{withoutComment(text)}};
        if (line.text.empty()) continue;
        if (Words words{text}; words.accept("step")) {
            if (words.empty()) fail(line, "the step has no caption");
            route.steps.push_back({.caption = {line.place, std::string{words.rest()}}});
        } else if (route.steps.empty()) {
            fail(line, "a route starts with \"step\"");
        } else {
            addLine(route.steps.back(), line);
        }
    }
    if (route.steps.empty()) throw PlayError(fileName + " has no steps");
    // Checked only after the whole file is read, since a step's "done" may stand anywhere among
    // its lines.
    for (const Step& step : route.steps) {
        if (step.done.text.empty()) fail(step.caption, "the step has no \"done\"");
    }
    return route;
}

void Route::play(Console& console, std::size_t count) const {
    Player& player = console.player;
    player.settle();
    const std::string_view page = player.app().page();
    // A route with no episode of its own needs one to be open, or document() throws.
    const Room room = episode ? *episode : player.document().episode.room;
    if (!player.hosts(room) || (page != "main" && page != "finalpages")) {
        startEpisode(player, room, Start::ContinueIfSaved);
        player.settle();
    }
    // A count past the end means all the steps; span::first must not be given more than there are.
    for (const Step& step : std::span{steps}.first(std::min(count, steps.size()))) {
        if (!step.isDone(player)) step.play(console);
    }
}

bool Step::isDone(Player& player) const {
    return at(done, [&] { return holds(player, done.text) || player.app().page() == "finalpages"; });
}

void Step::play(Console& console, const Action& takePicture) const {
    const auto runAll = [&console](std::span<const Line> some) {
        for (const Line& line : some) at(line, [&] { console.run(line.text); });
    };
    at(caption, [&console] { console.run("room"); });
    if (isDone(console.player)) return;

    // Without a mark all the commands come first, the screenshot shows the end of the step, and
    // the second run is empty.
    const std::size_t split = picture.value_or(lines.size());
    runAll(std::span{lines}.first(split));
    if (takePicture) takePicture();
    runAll(std::span{lines}.subspan(split));
    // A draw fixed by one of the commands must not carry over into the next step.
    at(caption, [&console] { console.run("random off"); });
    if (!isDone(console.player)) fail(done, inQuotes(done.text) + " does not hold after the step");
}

}  // namespace tarsel::playtest
