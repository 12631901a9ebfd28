/*
 * Runs the soak from the command line: it reads the seed and the number of actions, plays in a
 * scratch folder and prints a tally, or the last commands and a replay line if a SoakFault ends
 * the run.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "scratch_folder.h"
#include "soak.h"

namespace {

using namespace tarsel;

/// The most memory that the program has held at once, in MiB.
long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200.
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long actions = 3000;
    CLI::App program{
        "Plays Tarsel at random over all eight episodes, saving to a new data folder, and stops at "
        "the first promise that the game breaks."};
    program.add_option("--seed", seed, "Seed the actions and the game's draws");
    program.add_option("--actions", actions, "Stop after this many actions")->check(CLI::PositiveNumber);
    // Returns from main at once on a bad option or on --help.
    CLI11_PARSE(program, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    // Declared before the soak, so it is destroyed after the game that writes into it.
    const ScratchFolder dataFolder;
    Soak soak{seed, dataFolder.path()};
    try {
        soak.run(actions);
    } catch (const SoakFault& fault) {
        std::cerr << "tarsel-soak: seed " << seed << ", action " << fault.action << ": " << fault.what()
                  << "\nThe last commands:\n";
        for (const std::string& command : soak.lastCommands()) std::cerr << "  " << command << '\n';
        // The failing action becomes the new limit, so the replay stops there.
        std::cerr << "To replay: tarsel-soak --seed " << seed << " --actions " << fault.action << '\n';
        return EXIT_FAILURE;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << actions << " actions of seed " << seed << " in " << std::lround(took.count())
              << " s, at most " << peakMemory() << " MiB:\n";
    for (const auto& [what, count] : soak.tally()) std::cout << "  " << what << ": " << count << '\n';
    return EXIT_SUCCESS;
}
