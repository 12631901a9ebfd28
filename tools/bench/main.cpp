// Plays the routes in a real window and times what a player waits for. `./bench` runs it under a virtual
// display and puts its figures in a table.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "episodes/all/episodes.h"
#include "host/files/assets.h"
#include "host/heap.h"
#include "host/window.h"
#include "playtest/route.h"
#include "timeline/baked_art.h"

namespace tarsel {
namespace {

using Clock = std::chrono::steady_clock;

/// The window's pixels to a stage unit, at the size that the window opens at.
constexpr double windowScale = 1280 / stageRect.w;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The least sample that `share` of all samples do not exceed.
double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

/// A figure of this process's from /proc: "VmHWM", the most memory that it has held so far, or "VmRSS".
double mebibytes(std::string_view figure) {
    std::ifstream status{"/proc/self/status"};
    for (std::string name; status >> name;) {
        double kibibytes = 0;
        if (name == std::string{figure} + ":" && status >> kibibytes) return kibibytes / 1024;
    }
    return 0;
}

/// Draws each frame in the window, as the event loop would, and times it.
class TimedWindow : public playtest::Display {
public:
    TimedWindow(Window& window, const Stage& stage) : window_(window), stage_(stage) {}

    /// From the start of a tap to the first picture after it, for each tap that changed the picture.
    std::vector<double> taps;
    /// The time that each frame of motion took to make and show, its step of the clock included.
    std::vector<double> frames;
    std::size_t tapsSeen = 0;
    bool timing = true;

    void touching(Point) override { start_ = Clock::now(); }

    void touched() override {
        ++tapsSeen;
        if (show() && timing) taps.push_back(millisecondsSince(start_));
    }

    void ticking() override { start_ = Clock::now(); }

    void ticked() override {
        if (show() && timing) frames.push_back(millisecondsSince(start_));
    }

private:
    /// Says whether the picture changed.
    bool show() {
        Drawing drawing = stage_.drawing();
        if (drawing == shown_) return false;
        window_.draw(drawing);
        shown_ = std::move(drawing);
        return true;
    }

    Window& window_;
    const Stage& stage_;
    Drawing shown_;
    Clock::time_point start_;
};

void printFigure(std::string_view name, double value) {
    std::cout << name << ' ' << std::fixed << std::setprecision(2) << value << '\n';
}

/// Plays every route from a new game, `rounds` times over, and prints what it measured.
void playRoutes(const std::filesystem::path& routes, int rounds) {
    const Assets assets = Assets::find();
    BakedArt art{assets.art()};
    Window window{assets, false};
    art.forgetting = [&window](const auto& pictureFiles) { window.forget(pictureFiles); };
    playtest::Player player{art, allEpisodes()};
    playtest::Console console{player};
    TimedWindow display{window, player.app().stage()};
    player.display = &display;

    for (int round = 1; round <= rounds; ++round) {
        display.timing = round == 1;  // Only then are the pictures new.
        for (int episode = 1; episode <= Room::last; ++episode) {
            const auto route =
                playtest::Route::read(routes / ("episode" + std::to_string(episode) + ".route"));
            console.run("new " + std::to_string(episode));
            route.play(console, route.steps.size());
            SDL_PumpEvents();
        }
        printFigure("peak_mib_round" + std::to_string(round), mebibytes("VmHWM"));
    }
    std::cout << "taps " << display.taps.size() << "\ntaps_seen " << display.tapsSeen << '\n';
    printFigure("tap_p50_ms", percentile(display.taps, 0.5));
    printFigure("tap_p99_ms", percentile(display.taps, 0.99));
    printFigure("tap_max_ms", percentile(display.taps, 1));
    std::cout << "frames " << display.frames.size() << '\n';
    printFigure("frame_p50_ms", percentile(display.frames, 0.5));
    printFigure("frame_p99_ms", percentile(display.frames, 0.99));
    printFigure("frame_max_ms", percentile(display.frames, 1));
}

/// Hears where a command taps, and when.
class TapRecorder : public playtest::Display {
public:
    explicit TapRecorder(const Stage& stage) : stage_(stage) {}

    void touching(Point point) override {
        const auto at = std::chrono::duration<double, std::milli>(stage_.now()).count();
        std::cout << std::lround(point.x * windowScale) << ' ' << std::lround(point.y * windowScale) << ' '
                  << std::lround(at) << '\n';
    }
    void touched() override {}
    void ticking() override {}
    void ticked() override {}

private:
    const Stage& stage_;
};

/// Prints the taps of a playtest command, one a line: the window's X and Y at its opening size, and the
/// milliseconds since launch.
void printTaps(const std::string& command) {
    BakedArt art{Assets::find().art()};
    playtest::Player player{art, allEpisodes()};
    TapRecorder recorder{player.app().stage()};
    player.display = &recorder;
    playtest::Console{player}.run(command);
}

}  // namespace
}  // namespace tarsel

int main(int argc, char** argv) {
    CLI::App program{"Times the game in a window. ./bench runs it and prints the table."};
    program.require_subcommand(1);

    std::filesystem::path routes = "walkthroughs";
    int rounds = 2;
    CLI::App* play = program.add_subcommand("play", "Play every route in a window, and print the timings");
    play->add_option("--routes", routes, "The folder of the routes")->check(CLI::ExistingDirectory);
    play->add_option("--rounds", rounds, "How many times to play them all")->check(CLI::Range(1, 10));

    std::string command;
    CLI::App* taps = program.add_subcommand("taps", "Print the taps of a playtest command, from launch on");
    taps->add_option("command", command, "Such as \"new 1\"")->required();

    try {
        program.parse(argc, argv);
        tarsel::keepTheHeapSmall();
        if (*play) tarsel::playRoutes(routes, rounds);
        if (*taps) tarsel::printTaps(command);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "tarsel-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
