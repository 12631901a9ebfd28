#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarsel {

/// Whether a link is an `https:`, `http:` or `file:` one, and has no control characters.
bool mayOpen(std::string_view link);

/// The `file:` link to a file.
std::string fileLink(const std::filesystem::path& file);

}  // namespace tarsel
