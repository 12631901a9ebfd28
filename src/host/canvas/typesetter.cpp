/*
 * Renders a line of text with SDL_ttf, usually larger than it will be shown, colours it, and
 * returns the pixels with the box they cover in the text's own units. The box carries the scale
 * back down, so the pixel size can vary while the text keeps its size. A Typesetter starts SDL_ttf
 * and stops it at its end, and each call opens and closes its own font.
 */
#include "host/canvas/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "host/canvas/owned.h"
#include "timeline/symbol.h"

namespace tarsel {
namespace {

/// Letters are placed on whole pixels. Setting them larger and shrinking the line keeps them evenly spaced.
constexpr double oversampling = 3;
constexpr double smallestLetters = 24;
constexpr double largestLetters = 256;

const char* faceOf(const TextStyle& style) {
    if (style.bold) return style.italic ? "Caladea-BoldItalic.ttf" : "Caladea-Bold.ttf";
    return style.italic ? "Caladea-Italic.ttf" : "Caladea-Regular.ttf";
}

double shareBeforeOrigin(Align align) {
    return align == Align::Start ? 0 : align == Align::Middle ? 0.5 : 1;
}

}  // namespace

Typesetter::Typesetter(std::filesystem::path fonts) : fonts_(std::move(fonts)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot set text: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
    TTF_Quit();
}

Original Typesetter::set(const Text& text, double scale) const {
    // Size 20 at scale 1 gives 60; size 5 would give 15 and is raised to 24.
    const double letters =
        std::round(std::clamp(text.style.size * scale * oversampling, smallestLetters, largestLetters));
    const auto file = fonts_ / faceOf(text.style);
    const Owned<TTF_Font, TTF_CloseFont> font{TTF_OpenFont(file.c_str(), static_cast<int>(letters))};
    if (!font) throw ArtError(file.string() + ": missing or damaged");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);

    const Owned<SDL_Surface, SDL_FreeSurface> line{
        TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), {255, 255, 255, 255})};
    if (!line) return {};  // It has no width.

    Image image({0, 0, line->w, line->h});
    for (int y = 0; y < line->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(line->pixels) + y * line->pitch);
        // The letters come in white, so only their alpha matters here.
        std::transform(row, row + line->w, image.at(0, y),
                       [&text](Pixel white) { return toPixel(text.style.colour, alphaOf(white)); });
    }
    const double unit = text.style.size / letters;
    const Rect box{-line->w * unit * shareBeforeOrigin(text.style.align), -TTF_FontAscent(font.get()) * unit,
                   line->w * unit, line->h * unit};
    return {std::move(image), box};
}

}  // namespace tarsel
