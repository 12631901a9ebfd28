#pragma once

#include <filesystem>

namespace tarsel {

/// The folders of what the build has made for the game.
struct Assets {
    std::filesystem::path root;

    /// Those of the running program: beside it in a build folder, or under `share/` once it is installed.
    /// Throws std::runtime_error when there are none.
    static Assets find();

    std::filesystem::path art() const { return root / "art"; }
    std::filesystem::path fonts() const { return root / "fonts"; }
    std::filesystem::path sounds() const { return root / "sounds"; }
    std::filesystem::path pages() const { return root / "pages"; }
    std::filesystem::path icon() const { return root / "icon.png"; }
};

}  // namespace tarsel
