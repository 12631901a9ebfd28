#include "host/screen.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/canvas/owned.h"

namespace tarsel {
namespace {

constexpr auto imageFormat = SDL_PIXELFORMAT_RGB888;
/// The art is baked at twice the stage's size, so a larger image would show no more.
constexpr Area finestImage{0, 0, static_cast<int>(2 * stageRect.w), static_cast<int>(2 * stageRect.h)};

template <class T>
T* needed(T* handle) {
    if (!handle) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    return handle;
}

/// Sends only the changed areas to the display.
class SoftwareScreen : public Screen {
public:
    explicit SoftwareScreen(SDL_Window& window) : window_(&window) {}

    Area size() override {
        surface_ = needed(SDL_GetWindowSurface(window_));
        return {0, 0, surface_->w, surface_->h};
    }

    void show(const Image& image, const std::vector<Area>& changed) override {
        std::vector<SDL_Rect> rects;
        for (const auto& [x, y, w, h] : changed) {
            char* to = static_cast<char*>(surface_->pixels) + y * surface_->pitch +
                       x * surface_->format->BytesPerPixel;
            SDL_ConvertPixels(w, h, imageFormat, image.at(x, y), image.pitch(), surface_->format->format, to,
                              surface_->pitch);
            rects.push_back({x, y, w, h});
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  ///< The window owns it.
};

/// Keeps the image in a texture, which is shown in step with the display.
class HardwareScreen : public Screen {
public:
    explicit HardwareScreen(SDL_Renderer& renderer) : renderer_(&renderer) {}

    Area size() override {
        Area output;
        SDL_GetRendererOutputSize(renderer_.get(), &output.w, &output.h);
        return output.intersected(finestImage);
    }

    void show(const Image& image, const std::vector<Area>& changed) override {
        if (image.area() != textureArea_) {
            textureArea_ = image.area();
            texture_.reset(needed(SDL_CreateTexture(renderer_.get(), imageFormat, SDL_TEXTUREACCESS_STATIC,
                                                    textureArea_.w, textureArea_.h)));
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
        for (const auto& [x, y, w, h] : changed) {
            const SDL_Rect rect{x, y, w, h};
            SDL_UpdateTexture(texture_.get(), &rect, image.at(x, y), image.pitch());
        }
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    Area textureArea_;
};

}  // namespace

bool chooseHardware() {
    const bool x11 = SDL_GetCurrentVideoDriver() == std::string_view("x11");
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Without a card, OpenGL is emulated: slow to start, slow to draw, and larger than the whole game.
    const bool hardware =
        named ? SDL_strcasecmp(named, "software") != 0 : !x11 || std::filesystem::exists("/dev/dri");
    // Or SDL would put OpenGL behind the window's pixels all the same.
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return hardware;
}

std::unique_ptr<Screen> makeScreen(SDL_Window& window, bool hardware) {
    constexpr Uint32 wanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (SDL_Renderer* renderer = hardware ? SDL_CreateRenderer(&window, -1, wanted) : nullptr) {
        return std::make_unique<HardwareScreen>(*renderer);
    }
    return std::make_unique<SoftwareScreen>(window);
}

}  // namespace tarsel
