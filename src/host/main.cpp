/*
 * Reads the command line, builds the game's parts and runs the event loop until it returns. The
 * work is split so that run turns each outcome into an exit status, while play owns the parts as
 * local variables. Their order in play matters: later ones hold references to earlier ones, and
 * they are destroyed in reverse.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "episodes/all/episodes.h"
#include "host/event_loop.h"
#include "host/files/file_stores.h"
#include "host/heap.h"
#include "host/quit_signals.h"
#include "host/settings_file.h"
#include "shell/app.h"
#include "timeline/baked_art.h"

namespace tarsel {
namespace {

constexpr int failure = 1;
// Only for a command line that cannot be parsed; a bad settings file ends in `failure`.
constexpr int misuse = 2;

struct Options {
    std::optional<std::string> dataFolder;
    std::optional<std::string> settingsFile;
    bool fullscreen = false;
    bool verbose = false;
};

Random freshRandom() {
    return [engine = std::mt19937(std::random_device{}())]() mutable {
        // The engine's maximum is 4294967295, so adding 1.0 makes the divisor 4294967296, and the
        // result runs from 0 up to but not including 1.
        return static_cast<double>(engine()) / (std::mt19937::max() + 1.0);
    };
}

void play(const Options& options) {
    const Assets assets = Assets::find();
    Settings settings = defaultSettings(assets.pages());
    // The file is laid over the defaults, so keys it leaves out keep their default values.
    if (options.settingsFile) settings = readSettings(*options.settingsFile, settings);
    FileStores stores(
        options.dataFolder ? std::filesystem::absolute(*options.dataFolder) : defaultDataFolder(), std::cerr);
    BakedArt art(assets.art());

    // Comes before the desktop is built, since a thread inherits the signal mask of the one that
    // starts it.
    holdQuitSignals();
    Desktop desktop{.window{assets, options.fullscreen},
                    .sounds{assets.sounds(), std::cerr},
                    .browser = BrowserLauncher(std::cerr),
                    .trace = StreamTrace(options.verbose ? &std::cerr : nullptr)};
    // Declared after the desktop, so that its thread, which pushes SDL events, has ended before
    // the window shuts SDL down.
    const QuitSignals signals;
    art.forgetting = [&desktop](const auto& pictureFiles) { desktop.window.forget(pictureFiles); };

    App app({desktop.sounds, stores, desktop.network, desktop.lifecycle, desktop.browser, desktop.trace}, art,
            freshRandom(), settings, allEpisodes());
    EventLoop(desktop, app.stage(), [&app](DeviceEvent event) { app.handle(event); }).run();
}

int run(int argc, char** argv) {
    Options options;
    CLI::App command("Tarsel: eight rooms to escape from.", "tarsel");
    command
        .add_option("--data-dir", options.dataFolder,
                    "Where saved games live (default: ~/.local/share/tarsel)")
        ->type_name("DIR");
    command.add_option("--settings", options.settingsFile, "A JSON file of settings")->type_name("FILE");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen; Escape goes back to a window");
    command.add_flag("--verbose", options.verbose, "Print the debug trace");
    command.set_version_flag("--version", "tarsel " TARSEL_VERSION);

    try {
        command.parse(argc, argv);
        // After parsing, so that --help and --version do without it, and before play, where the
        // first picture can be loaded.
        keepTheHeapSmall();
        play(options);
        return 0;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. CLI::Success derives from
        // CLI::ParseError, so it has to be caught first or they would count as misuse.
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tarsel: " << error.what() << " (see --help)\n";
        return misuse;
    } catch (const std::exception& error) {
        std::cerr << "tarsel: " << error.what() << '\n';
        return failure;
    }
}

}  // namespace
}  // namespace tarsel

int main(int argc, char** argv) {
    return tarsel::run(argc, argv);
}
