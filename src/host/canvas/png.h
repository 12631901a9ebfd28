#pragma once

#include <filesystem>

#include "host/canvas/image.h"

namespace tarsel {

/// Saves an opaque image, such as a canvas's. Throws std::runtime_error, naming the file, when it cannot.
void writePng(const Image& image, const std::filesystem::path& file);

}  // namespace tarsel
