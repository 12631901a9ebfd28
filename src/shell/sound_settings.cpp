/*
 * Slides the sound overlay in and out and holds play in between. Opening sets the episode's
 * `mutStart` and `gametimePause` and stops the timers; closing clears the pause and asks the
 * timers to resume. Input is off during either slide and comes back in `mutTween`. The switches
 * change flags of the hosted episode, so they need one.
 */
#include "shell/sound_settings.h"

#include "shell/ads.h"

namespace tarsel {
namespace {

constexpr Point openPosition{0, 0};
constexpr Point closedPosition{0, -650};
constexpr Time opening = 2ms;
constexpr Time closing = 20ms;

constexpr int toggleOn = 1;
constexpr int toggleOff = 2;

}  // namespace

Clip& SoundSettings::overlay() const {
    return ads_.clip.child("mute_bg");
}

void SoundSettings::setUp() {
    overlay().pose.position = closedPosition;
    overlay().child("bg_snd").arm([this] { toggleMusic(); });
    overlay().child("e_snd").arm([this] { toggleEffects(); });
    overlay().child("cls").arm([this] { close(); });
    ads_.rating.arm(overlay().child("rateBtn"), Pointer::Press);
}

void SoundSettings::muteFun() {
    EpisodeDocument& episode = *ads_.currentSWF;
    // The flag stays set until the slide ends, so a second press on the way in does nothing.
    if (episode.mutStart) return;
    episode.mutStart = true;
    episode.gametimePause = true;
    ads_.timers.stop();
    slide(openPosition, opening);
}

void SoundSettings::close() {
    if (!ads_.currentSWF) return;
    // Cleared before `resume`, which starts nothing while this flag is set.
    ads_.currentSWF->gametimePause = false;
    ads_.timers.resume();
    overlay().child("cls").gotoAndStop(2);
    slide(closedPosition, closing);
}

void SoundSettings::slide(Point to, Time over) {
    ads_.DisabledFunc();
    overlay().tween({.to = to, .over = over, .then = [this] { mutTween(); }});
}

void SoundSettings::mutTween() {
    ads_.currentSWF->mutStart = false;
    ads_.EnabledFunc();
}

void SoundSettings::toggleMusic() {
    EpisodeDocument& episode = *ads_.currentSWF;
    episode.bg_mut = !episode.bg_mut;
    if (episode.bg_mut) {
        ads_.device.sounds.stopAll();
    } else {
        episode.BgonFun();
    }
    showToggles();
}

void SoundSettings::toggleEffects() {
    ads_.currentSWF->ef_mut = !ads_.currentSWF->ef_mut;
    showToggles();
}

void SoundSettings::showToggles() {
    const EpisodeDocument* episode = ads_.currentSWF;
    // The null test comes first because removing an episode calls this when none is hosted.
    overlay().child("bg_snd").gotoAndStop(episode && episode->bg_mut ? toggleOff : toggleOn);
    overlay().child("e_snd").gotoAndStop(episode && episode->ef_mut ? toggleOff : toggleOn);
}

}  // namespace tarsel
