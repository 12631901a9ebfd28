/*
 * Checks the network and holds or releases play through two flags, `monVal` and `gameInterPause`.
 * A loss on the select page sets both at once and brings the pop-up shortly after; a later
 * successful check clears them and resumes a game that can go on.
 */
#include "shell/connection.h"

#include <algorithm>
#include <utility>

#include "shell/ads.h"

namespace tarsel {
namespace {

constexpr Time popUpDelay = 10ms;

}  // namespace

Clip& Connection::popUp() const {
    return ads_.clip.child("popUp");
}

void Connection::setUp() {
    popUp().visible = false;
    popUp().child("okBtn").arm([this] { quit(); });
    if (const auto interfaces = ads_.device.network.interfaces()) {
        for (const auto& [name, active] : *interfaces) {
            ads_.device.trace.write("network interface " + name + (active ? " is active" : " is inactive"));
        }
    }
}

void Connection::isConnectionOn() {
    // With no list, or an empty one, the last answer stands. It starts as false, so a first check
    // that learns nothing counts as offline.
    if (const auto interfaces = ads_.device.network.interfaces(); interfaces && !interfaces->empty()) {
        hasWifi =
            std::any_of(interfaces->begin(), interfaces->end(), [](const auto& net) { return net.active; });
    }
    if (hasWifi) {
        found();
    } else if (ads_.onSelectPage()) {
        lost();
    }
}

void Connection::lost() {
    ads_.myVar.monVal = true;
    ads_.gameInterPause = true;
    ads_.clip.after(popUpDelay, [this] {
        // The network may have returned within the 10 ms, in which case `found()` has already
        // cleared the flags and the pop-up must stay hidden.
        if (hasWifi) return;
        popUp().visible = true;
        ads_.device.sounds.stopAll();
        ads_.timers.stop();
    });
}

void Connection::found() {
    popUp().visible = false;
    if (std::exchange(ads_.gameInterPause, false)) ads_.advertising.showSmartBanner();
    // The exchange comes first so that `monVal` is cleared even when no game is in progress.
    if (!std::exchange(ads_.myVar.monVal, false) || !ads_.playInProgress()) return;

    EpisodeDocument& episode = *ads_.currentSWF;
    // An episode in the background stays quiet here; `onResume` restarts it later, and finds
    // `monVal` already cleared.
    if (episode.clip.frame() != document_page::game || episode.timedeactive || ads_.myVar.Hint_clicked)
        return;
    episode.BgonFun();
    ads_.timers.resume();
}

void Connection::quit() {
    if (ads_.currentSWF) ads_.currentSWF->saveFun();
    ads_.device.lifecycle.quit();
}

}  // namespace tarsel
