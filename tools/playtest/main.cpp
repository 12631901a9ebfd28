/*
 * Turns the command line into playtest options, builds the art, the player and the console from
 * them, and serves commands from stdin. What the console returns decides the exit status, and an
 * exception on the way is reported on stderr and ends in failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "episodes/all/episodes.h"
#include "host/files/assets.h"
#include "host/files/file_stores.h"
#include "playtest/console.h"
#include "timeline/baked_art.h"

namespace {

using namespace tarsel;

bool play(playtest::Options options, const std::string& dataFolder, const std::string& touchesFile) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (options.randomValue && !(*options.randomValue >= 0 && *options.randomValue < 1)) {
        throw std::runtime_error("--random-value must be at least 0 and less than 1");
    }
    // The files and the touches stream are declared before the player, whose options point to
    // them, so that they are destroyed after it.
    std::optional<FileStores> files;
    if (!dataFolder.empty()) options.stores = &files.emplace(dataFolder, std::cerr);
    std::ofstream touches;
    if (!touchesFile.empty()) {
        touches.open(touchesFile);
        if (!touches) throw std::runtime_error("cannot write " + touchesFile);
        options.touches = &touches;
    }
    BakedArt art{Assets::find().art()};
    playtest::Player player{art, allEpisodes(), std::move(options)};
    return playtest::Console{player}.serve(std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    std::string dataFolder;
    std::string touchesFile;
    CLI::App program{"Plays Tarsel without a window, by the commands on stdin. See docs/routes.md."};
    program.add_option("--data-dir", dataFolder, "Keep saves in this folder, and not only in memory");
    program.add_option("--touches", touchesFile, "Write each touch to this file, as commands by coordinates");
    CLI::Option* seed = program.add_option("--seed", options.seed, "Seed the random draws");
    program.add_option("--random-value", options.randomValue, "Make every draw return this")->excludes(seed);
    try {
        program.parse(argc, argv);
        return play(std::move(options), dataFolder, touchesFile) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        // A request for help is thrown too. Being a std::exception, it must be caught before the
        // general handler, or it would count as a failure.
        return program.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "tarsel-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
