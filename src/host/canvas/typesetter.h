#pragma once

#include <filesystem>

#include "host/canvas/resample.h"

namespace tarsel {

/// Sets lines of text in Caladea.
class Typesetter {
public:
    /// `fonts` is the folder that holds the four faces.
    explicit Typesetter(std::filesystem::path fonts);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// The line, fine enough to be shown at `scale` pixels to the unit. Throws ArtError without its font.
    Original set(const Text& text, double scale) const;

private:
    std::filesystem::path fonts_;
};

}  // namespace tarsel
