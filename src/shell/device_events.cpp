/*
 * Turns the host's device events into calls on the shell. Going to the background silences and
 * saves the hosted episode, and coming back resumes it if it had been marked as interrupted.
 * Deactivation and keys count only on machines whose architecture reads "ARM".
 */
#include "shell/device_events.h"

#include <utility>

#include "shell/ads.h"

namespace tarsel {

DeviceEvents::DeviceEvents(Ads& ads) : ads_(ads), handheld_(ads.device.lifecycle.architecture() == "ARM") {}

void DeviceEvents::handle(DeviceEvent event) {
    switch (event) {
        case DeviceEvent::Launch: ads_.rating.reportLaunch(); break;
        case DeviceEvent::NetworkChange: ads_.connection.isConnectionOn(); break;
        case DeviceEvent::Activate:
            if (handheld_) ads_.device.lifecycle.keepAwake();
            onResume();
            break;
        case DeviceEvent::Deactivate:
            if (handheld_) handleDeactivate();
            break;
        case DeviceEvent::Key:
            if (handheld_) handleKeys();
            break;
    }
}

void DeviceEvents::handleDeactivate() {
    if (EpisodeDocument* episode = ads_.currentSWF) {
        ads_.device.sounds.stopAll();
        // An episode whose play has not started is silenced and saved but not marked, so
        // `onResume` will leave it alone.
        if (episode->gametimeStart) {
            episode->timedeactive = true;
            ads_.timers.stop();
        }
        episode->saveFun();
    }
    if (ads_.onSelectPage()) ads_.timedeactive = true;
}

void DeviceEvents::onResume() {
    ads_.timedeactive = false;
    ads_.hosting.releaseLoading();

    EpisodeDocument* episode = ads_.currentSWF;
    // The exchange clears the mark as it reads it, so a second `Activate` without a `Deactivate`
    // between them does not resume the timers twice.
    if (!episode || !std::exchange(episode->timedeactive, false) || !episode->gametimeStart) return;
    // These two holds are silent, and bring the music back themselves.
    if (!ads_.myVar.Hint_clicked && !ads_.myVar.monVal) episode->BgonFun();
    ads_.timers.resume();
}

// The event does not say which key it was, so each one saves the hosted game.
void DeviceEvents::handleKeys() {
    if (ads_.currentSWF) ads_.currentSWF->saveFun();
}

}  // namespace tarsel
