// What the page's script calls. It makes one host and hands it back to each call.

#include <emscripten.h>

#include <exception>
#include <optional>
#include <string>

#include "web/page_host.h"

using tarsel::PageHost;

namespace {

/// An exception must not unwind into the page's script, where it would leave the game half done.
template <class Run>
auto guarded(Run run) -> decltype(run()) {
    try {
        return run();
    } catch (const std::exception& error) {
        tarsel_log(1, (std::string("tarsel: ") + error.what()).c_str());
        tarsel_quit();
    }
    return decltype(run())();
}

}  // namespace

extern "C" {

/// `draw`, unless it is negative, is what every random draw returns, as the headless game's --random-value.
EMSCRIPTEN_KEEPALIVE PageHost* tarsel_start(const char* site, int verbose, double seed, double draw) {
    return guarded([&] {
        return new PageHost(site, verbose != 0, seed, draw < 0 ? std::nullopt : std::optional(draw));
    });
}

EMSCRIPTEN_KEEPALIVE double tarsel_turn(PageHost* host, double now) {
    return guarded([&] { return host->turn(now); });
}

EMSCRIPTEN_KEEPALIVE void tarsel_pointer(PageHost* host, int what, double x, double y) {
    guarded([&] {
        const tarsel::Point point{x, y};
        if (what == 0) host->press(point);
        if (what == 1) host->move(point);
        if (what == 2) host->release(point);
    });
}

/// 0 activates, 1 deactivates, 2 is a key, 3 a change of network.
EMSCRIPTEN_KEEPALIVE void tarsel_event(PageHost* host, int what) {
    guarded([&] {
        if (what == 0 || what == 1) host->setActive(what == 0);
        if (what == 2) host->handle(tarsel::DeviceEvent::Key);
        if (what == 3) host->handle(tarsel::DeviceEvent::NetworkChange);
    });
}

/// From now on every random draw returns `draw`; a negative one lets them go as they were.
EMSCRIPTEN_KEEPALIVE void tarsel_fix_draws(PageHost* host, double draw) {
    guarded([&] { host->fixDraws(draw < 0 ? std::nullopt : std::optional(draw)); });
}

EMSCRIPTEN_KEEPALIVE void tarsel_pictures_came(PageHost* host) {
    guarded([&] { host->canvas().refresh(); });
}

/// The page has time to spare: the game reads a symbol's timeline before it first shows it.
EMSCRIPTEN_KEEPALIVE void tarsel_read_ahead(PageHost* host, const char* symbol) {
    guarded([&] { host->art().readAhead(symbol); });
}

}  // extern "C"
