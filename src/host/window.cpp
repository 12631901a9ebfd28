/*
 * Owns the SDL window and brings drawings into it. draw paints a drawing on the canvas and passes
 * the changed areas to the screen; shown_ and stale_ tell it when that work can be skipped. The
 * rest translates between the window and the game: pointer positions to stage points, the
 * display's rate to a frame time, and the cursor's shape.
 */
#include "host/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/quiet_stderr.h"

namespace tarsel {
namespace {

constexpr int openingWidth = 1280;
constexpr int openingHeight = 720;
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 180;
constexpr int usualRefreshRate = 60;

bool startVideo() {
    const QuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back on drivers that show nothing. Only someone who names one can want that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint is accepted whatever it is.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
           (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Tarsel");
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The first finger acts as the mouse, and the tap that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo()) {
        // A constructor that throws gets no destructor call, so SDL is shut down by hand. This
        // also covers a start that succeeded with a driver that shows nothing.
        SDL_Quit();
        throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    SDL_StopTextInput();  // Nothing is ever typed, so no on-screen keyboard should come up.
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Assets& assets, bool fullscreen) : canvas_(assets.fonts()) {
    // Has to stand between starting the video and creating the window: it asks for the current
    // driver and may set a hint that the window's surface depends on.
    const bool hardware = chooseHardware();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Tarsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, openingWidth,
                                   openingHeight, flags));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), smallestWidth, smallestHeight);
    // The icon is optional; if it fails to load, the window simply goes without.
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(assets.icon().c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    screen_ = makeScreen(*window_, hardware);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::draw(const Drawing& drawing) {
    if (!stale_ && drawing == shown_) return;
    // Asked anew for each drawing. The software screen also fetches its surface here, and show
    // then writes into it.
    const Area size = screen_->size();
    // Returns before shown_ and stale_ change, so the same drawing is tried again once there is
    // room.
    if (size.empty()) return;
    canvas_.resize(size.w, size.h);
    canvas_.draw(drawing);
    shown_ = drawing;
    // After a forget the whole area is sent once, and the flag is cleared in the same step;
    // otherwise the canvas says what changed.
    const auto changed = std::exchange(stale_, false) ? std::vector{size} : canvas_.changed();
    if (!changed.empty()) screen_->show(canvas_.image(), changed);
}

void Window::forget(const std::vector<std::string>& pictureFiles) {
    canvas_.forget(pictureFiles);
    shown_.clear();
    // Makes the next draw go ahead even if its drawing equals the last one.
    stale_ = true;
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Aims at the middle of the pixel, so the share stays strictly between 0 and 1. At a width of
    // 1280, pixel 0 gives 0.5 / 1280, and pixel 2000 is clamped to 1279 and gives 1279.5 / 1280.
    const auto share = [](int pixel, int size) { return (std::clamp(pixel, 0, size - 1) + 0.5) / size; };
    return {share(x, width) * stageRect.w, share(y, height) * stageRect.h};
}

Time Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // SDL reports 0 for an unknown rate, and the zeroed mode gives the same if the query fails;
    // both count as 60, which also avoids dividing by zero.
    return Time{1000ms} / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

void Window::showHand(bool hand) {
    SDL_Cursor* wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
    // The hand is null if it could not be made, and the cursor then stays as it is.
    if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::leaveFullscreen() {
    SDL_SetWindowFullscreen(window_.get(), 0);
}

}  // namespace tarsel
