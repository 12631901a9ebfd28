/*
 * Takes an episode from the select page through loading to play, and out again. A tap on a select
 * button sets `tmc` and sends `red2` to its loading frame; when the animation inside ends, it
 * moves the holder to its done frame, where the episode is created. So `tmc` without `currentSWF`
 * means loading, and both together mean hosted. Leaving, for home or for the next episode, goes
 * through one removal that clears both along with the visit's flags.
 */
#include "shell/hosting.h"

#include <string>

#include "shell/ads.h"
#include "timeline/stage.h"

namespace tarsel {
namespace {

// Frames of the loading holder, `red2`.
constexpr int holderDone = 3;
constexpr int holderLoading = 4;

// Frames of the loading animation, `load_mc`.
constexpr int waitForForeground = 201;
constexpr int offerInterstitial = 204;

constexpr Time pauseBeforeLoading = 1000ms;
/// Keeps a tap that was meant for the loading page off the title page's buttons.
constexpr Time inputBlock = 100ms;

}  // namespace

Hosting::Hosting(Ads& ads, std::span<const Episode> episodes, std::span<StateStore> stateStores)
    : ads_(ads), nArr(episodes), stateStores_(stateStores) {}

void Hosting::setUp() {
    startFun(1, static_cast<int>(nArr.size()));

    Clip& holder = ads_.clip.child("red2");
    holder.onFrame(holderLoading, [this, &holder] { playLoading(holder.child("load_mc")); });
    holder.onFrame(holderDone, [this] { LoadCompleteFun(); });

    Clip& confirmation = ads_.clip.child("HomeMc");
    confirmation.visible = false;
    confirmation.child("hmeyes_Btn").arm([this] { hmeyes_Fun(); });
    confirmation.child("hmeno_Btn").arm([this] { hmeno_Fun(); });
}

// Arriving.

void Hosting::startFun(int first, int last) {
    for (int number = first; number <= last; ++number) {
        ads_.clip.child("lmc").child("m", number).arm([this, number] { m_load(number); });
    }
}

void Hosting::m_load(int number) {
    // A tap is dropped while an episode is loading or hosted. `nxtset_fun` gets past this because
    // the removal has reset `tmc` first.
    if (tmc) return;
    tmc = ads_.clip.child("lmc").child("m", number);
    ads_.myVar.ntmc = number;
    ads_.clip.child("red2").gotoAndStop(holderLoading);
}

bool Hosting::loading() const {
    return tmc && !ads_.currentSWF;
}

void Hosting::playLoading(Clip& animation) {
    // In the background the animation waits at frame 201, short of the interstitial at 204, until
    // `releaseLoading` plays it on.
    animation.onFrame(waitForForeground, [this, &animation] {
        if (ads_.timedeactive) animation.stop();
    });
    animation.onFrame(offerInterstitial, [this] { ads_.advertising.showPendingInterstitial(); });
    animation.onFrame(finalFrame, [&animation] { animation.parent()->gotoAndStop(holderDone); });
    animation.after(pauseBeforeLoading, [&animation] { animation.gotoAndPlay(2); });
}

void Hosting::releaseLoading() {
    if (!loading()) return;
    Clip& animation = ads_.clip.child("red2").child("load_mc");
    // An animation at frame 150, say, is left alone, since it will test `timedeactive` itself on
    // reaching 201.
    if (animation.frame() >= waitForForeground) animation.play();
}

void Hosting::LoadCompleteFun() {
    const int number = ads_.myVar.ntmc;
    ads_.currentSWF = &EpisodeDocument::create(ads_.clip.child("red"), nArr[number - 1], stateStoreOf(number),
                                               ads_, ads_.device.sounds);
    // Taps pass through an episode whose input is off, and must find nothing beneath it.
    ads_.clip.child("lmc").visible = false;
    ads_.currentSWF->clip.gotoAndStop(document_page::title);

    ads_.DisabledFunc();
    ads_.clip.after(inputBlock, [this] {
        ads_.EnabledFunc();
        ads_.ListenerFun();
    });
}

StateStore& Hosting::stateStoreOf(int number) {
    StateStore& state = stateStores_[number - 1];
    // Opened only when the slot has no store yet; episode 3 uses slot 2 and the name "TARSELBY3".
    if (!state.so) state.so = ads_.device.stores.open("TARSELBY" + std::to_string(number));
    return state;
}

// Leaving.

void Hosting::nc_Fun() {
    ads_.clip.child("HomeMc").visible = true;
    ads_.timers.stop();
}

bool Hosting::confirming() const {
    return ads_.clip.child("HomeMc").visible;
}

void Hosting::hmeyes_Fun() {
    ads_.clip.child("HomeMc").visible = false;
    ads_.device.sounds.stopAll();
    // Saving must come before the removal, which leaves `currentSWF` null.
    ads_.currentSWF->saveFun();
    removeEpisode();
}

void Hosting::hmeno_Fun() {
    // Hidden before `resume`, because `held` counts a visible confirmation as a hold.
    ads_.clip.child("HomeMc").visible = false;
    if (ads_.currentSWF->gametimeStart) ads_.timers.resume();
}

void Hosting::nxtset_fun() {
    removeEpisode();
    // `ntmc` outlives the removal. With five episodes, leaving the fourth loads the fifth, and
    // leaving the fifth ends on the select panel.
    if (ads_.myVar.ntmc < static_cast<int>(nArr.size())) m_load(ads_.myVar.ntmc + 1);
}

void Hosting::removeEpisode() {
    ads_.currentSWF->clip.remove();  // Its timers end with it.
    // And the room's timelines and pictures, once its clips are gone.
    ads_.clip.stage().forgetUnusedArt();
    // Cleared before `showToggles`, which then finds no episode and shows both switches as on.
    ads_.currentSWF = nullptr;
    tmc.reset();
    ads_.myVar.monopen = false;
    ads_.myVar.Hint_clicked = false;
    ads_.myVar.screenDismiss = false;
    ads_.soundSettings.showToggles();
    ads_.clip.child("lmc").visible = true;
}

}  // namespace tarsel
