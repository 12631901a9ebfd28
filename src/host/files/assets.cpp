/*
 * Finds the assets from where the running program lies, so the working directory does not matter.
 */
#include "host/files/assets.h"

#include <stdexcept>

namespace tarsel {

Assets Assets::find() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto built = folder / "assets";
    // A program in /usr/bin looks in /usr/share/tarsel/assets.
    const auto installed = folder.parent_path() / "share/tarsel/assets";
    for (const auto& root : {built, installed}) {
        if (is_directory(root)) return {root};
    }
    throw std::runtime_error("the game's assets are missing from " + built.string() + " and " +
                             installed.string());
}

}  // namespace tarsel
