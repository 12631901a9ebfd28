/*
 * Plays the start of an episode's route, acts at random, then has the route finish the game from
 * wherever that led. A dead end shows as an exception when the end page is not reached. Commands
 * are written down as they run, so a failed trial leaves a script to replay with its seed.
 */
#include <cstdlib>
#include <fstream>

#include "episode_test.h"
#include "support/monkey.h"

namespace tarsel {
namespace {

constexpr int defaultSeeds = 30;
constexpr int mostActions = 80;
constexpr int mostReports = 5;

int seedCount() {
    const char* const setting = std::getenv("TARSEL_SEEDS");
    return setting ? std::stoi(setting) : defaultSeeds;
}

/// One seeded attempt to get stuck.
class Trial {
public:
    Trial(const Episode& episode, const playtest::Route& route, int seed)
        : number_(std::to_string(episode.room.number)),
          route_(route),
          game_({episode}, {.seed = static_cast<std::uint64_t>(seed)}),
          monkey_(game_, seed) {}

    /// Throws if the end page is not reached.
    void run(bool restarts) {
        playPartOfTheRoute();
        for (int left = monkey_.below(mostActions); left > 0 && inPlay(); --left) monkey_.act();
        if (restarts && inPlay()) {
            game_.run(monkey_.oneIn(2) ? "deactivate &" : "key &");
            game_.run("restart; continue " + number_);
        }
        // Recording stops here, since the script names the whole closing route in one line instead
        // of its single commands.
        game_.console.beforeCommand = {};
        script_ += "route " + routeFile(*route_.episode).string() + "\nexpect page finalpages\n";
        route_.play(game_.console, route_.steps.size());
        game_.run("expect page finalpages");
    }

    /// The commands so far.
    const std::string& script() const { return script_; }

private:
    // Not a std::exception, so a handler for failures does not take it for one.
    struct Interruption {};

    bool inPlay() const { return game_.app().page() == "main"; }
    void record(std::string_view command) { script_.append(command) += '\n'; }

    void playPartOfTheRoute() {
        game_.console.beforeCommand = [this](std::string_view command) { record(command); };
        game_.run("new " + number_);
        const int wholeSteps = monkey_.below(route_.steps.size());
        route_.play(game_.console, wholeSteps);

        const playtest::Step& step = route_.steps[wholeSteps];
        record("# Part of the step at " + step.caption.place);
        // A line may run several commands, so this reaches past the number of lines.
        int left = 1 + monkey_.below(2 * step.lines.size() + 1);
        // With left at 1, the first command is recorded and the second throws before it is
        // recorded. A step with fewer commands simply runs to its end.
        game_.console.beforeCommand = [&](std::string_view command) {
            if (left-- == 0) throw Interruption{};
            record(command);
        };
        try {
            step.play(game_.console);
        } catch (const Interruption&) {
            // From here on the player has ideas of their own.
        }
        // The hook before this one refers to a local variable, so it must be replaced before this
        // method returns.
        game_.console.beforeCommand = [this](std::string_view command) { record(command); };
        record("# Random play");
        game_.run("random off &");
    }

    // The monkey is built from the game, so the game must stay declared before it.
    std::string number_;
    const playtest::Route& route_;
    Game game_;
    Monkey monkey_;
    std::string script_;
};

void tryToGetStuck(const Episode& episode, const playtest::Route& route, bool restarts) {
    for (int k = 0, reports = 0; k < seedCount() && reports < mostReports; ++k) {
        // Odd seeds without restarts, even ones with: k = 3 gives 7 or 8, so the two tests share
        // no seed.
        const int seed = 2 * k + (restarts ? 2 : 1);
        Trial trial{episode, route, seed};
        try {
            trial.run(restarts);
        } catch (const std::exception& error) {
            const std::filesystem::path file = std::filesystem::path{testing::TempDir()} /
                                               ("tarsel-episode" + std::to_string(episode.room.number) +
                                                "-seed" + std::to_string(seed) + ".txt");
            std::ofstream{file} << trial.script();
            ADD_FAILURE() << error.what() << "\nto replay: tarsel-playtest --seed " << seed << " < "
                          << file.string();
            ++reports;
        }
    }
}

}  // namespace

TEST_P(EveryEpisode, HasNoDeadEndAfterRandomPlay) {
    tryToGetStuck(episode, route, false);
}

TEST_P(EveryEpisode, HasNoDeadEndAfterASaveAndARestart) {
    tryToGetStuck(episode, route, true);
}

}  // namespace tarsel
