#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/app.h"
#include "web/page_art.h"
#include "web/page_device.h"
#include "web/page_stores.h"
#include "web/web_canvas.h"

namespace tarsel {

/// The game in a browser page. The page's script drives it: it hands in the time, the pointer and the
/// page's comings and goings, and asks when it wants to be called again.
class PageHost {
public:
    /// `site` is the page's own address, which the game's default links lead beneath. The random draws are
    /// seeded by `seed`, or all return `draw`.
    PageHost(const std::string& site, bool verbose, double seed, std::optional<double> draw = std::nullopt);

    /// Runs all that is due at `now` (in milliseconds of the page's clock) and shows the result. Returns how
    /// many milliseconds may pass before the next call: 0 for the next frame of the display, -1 for none
    /// until an event.
    double turn(double now);

    /// The pointer and the page's comings and goings find the stage at the time at which they happen, as they
    /// would in the window, even when no frame has been drawn since what was under way ended.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    void setActive(bool active);
    void handle(DeviceEvent event) {
        catchUp();
        app_->handle(event);
    }

    /// Makes every draw return a value from now on; without one, they are as the host was made to draw.
    void fixDraws(std::optional<double> value) { fixedDraw_ = value; }

    WebCanvas& canvas() { return canvas_; }
    PageArt& art() { return art_; }

private:
    /// Runs all that is due at `now`, in milliseconds of the page's clock.
    void advance(double now);
    /// Runs all that is due by now.
    void catchUp();
    void show();

    PageSounds sounds_;
    PageStores stores_;
    PageNetwork network_;
    PageLifecycle lifecycle_;
    PageBrowser browser_;
    ConsoleTrace trace_;
    PageArt art_;
    WebCanvas canvas_;
    std::unique_ptr<App> app_;
    std::optional<double> fixedDraw_;
    Time start_{-1};
    bool active_ = false;
    bool firstPictureTold_ = false;
    int roomAsked_ = 0;
    std::string pageTold_;
};

}  // namespace tarsel
