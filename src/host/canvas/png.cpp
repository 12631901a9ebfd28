/*
 * Converts an image to a temporary 24-bit SDL surface, freed on return or throw, and saves that as
 * a PNG.
 */
#include "host/canvas/png.h"

#include <SDL_image.h>

#include <stdexcept>

#include "host/canvas/owned.h"

namespace tarsel {

void writePng(const Image& image, const std::filesystem::path& file) {
    const Area& area = image.area();
    const Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24)};
    // SDL's RGB888 takes 32 bits a pixel and ignores the top byte, so alpha is dropped here. A
    // null surface ends the test before it is read.
    if (!surface ||
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, image.at(area.x, area.y), image.pitch(),
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(file.string() + ": cannot be written (" + SDL_GetError() + ")");
    }
}

}  // namespace tarsel
