/*
 * Plays one route on a fresh player and writes its walkthrough page, and any exception on the way
 * becomes one line on the error stream and a failure code.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "episodes/all/episodes.h"
#include "host/files/assets.h"
#include "timeline/baked_art.h"
#include "walkthrough_page.h"

int main(int argc, char** argv) try {
    using namespace tarsel;
    if (argc != 4) throw std::runtime_error("usage: tarsel-pages ROUTE PATTERN.html PAGE.html");
    std::ostringstream pattern;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty pattern
    // is refused like a missing one.
    if (!(pattern << std::ifstream{argv[2]}.rdbuf()))
        throw std::runtime_error("cannot read " + std::string{argv[2]});

    BakedArt art{Assets::find().art()};
    playtest::Player player{art, allEpisodes()};
    playtest::Console console{player};
    writeWalkthroughPage(console, playtest::Route::read(argv[1]), pattern.str(), argv[3]);
} catch (const std::exception& error) {
    std::cerr << "tarsel-pages: " << error.what() << '\n';
    return EXIT_FAILURE;
}
