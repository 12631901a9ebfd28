/*
 * Bakes one SVG file into a pictures file and a JSON timeline. Reading and compiling finish before
 * anything is written, so a source that fails there leaves earlier output untouched. Failures in
 * reading, compiling or writing end as a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "bake/compiler.h"

namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    // A bare file name has an empty parent path; making it absolute first gives a real directory
    // to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream{file, std::ios::binary};
    // Flushing here reveals late write errors, which the stream's destructor would swallow.
    if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    std::string materials;
    std::string depfile;
    CLI::App options{"Compiles one SVG file of Tarsel's art.", "tarsel-bake"};
    options.add_option("source", source, "The SVG file")->required();
    options.add_option("output", output, "Writes OUTPUT.json and OUTPUT.pictures")->required();
    options.add_option("--materials", materials, "Where to look for ids that a file lacks")->required();
    options.add_option("--depfile", depfile, "Lists the files that were read, for the build");
    CLI11_PARSE(options, argc, argv);

    try {
        const auto document = tarsel::bake::readDocument(source, materials);
        const auto baked = tarsel::bake::compile(document);
        write(output + ".pictures", baked.images);
        write(output + ".json", baked.timeline.dump());
        const auto escaped = [](const std::string& path) {
            return CLI::detail::find_and_replace(path, " ", "\\ ");
        };
        std::string rule = escaped(output + ".json") + ":";
        for (const auto& file : document.sources) rule += " " + escaped(file.string());
        if (!depfile.empty()) write(depfile, rule + "\n");
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
