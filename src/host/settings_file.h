#pragma once

#include <filesystem>

#include "shell/settings.h"

namespace tarsel {

/// No advertising and no store; the links lead to the game's own pages in that folder.
Settings defaultSettings(const std::filesystem::path& pages);

/// `settings` with what a JSON file changes. Throws std::runtime_error, naming the file and the key, when
/// the file is missing or malformed, or has an unknown key or a wrong value.
Settings readSettings(const std::filesystem::path& file, Settings settings);

}  // namespace tarsel
