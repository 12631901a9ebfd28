/*
 * Builds the outer movie and runs its pages: each frame has an entry handler that prepares the
 * page and arms its buttons. The intro ends on the home page, whose play button leads to the
 * pre-select page and from there to the select page. Only there are hosting, timers and sound set
 * up.
 */
#include "shell/ads.h"

namespace tarsel {

// The parts are handed `*this` while it is still being built. `Advertising` and `DeviceEvents`
// already read `settings` or `device` in their constructors, so those members must stay declared
// ahead of the parts.
Ads::Ads(Clip& movie, Device machine, const Settings& deployment, Services& services, MyVar& flags,
         std::span<const Episode> episodes, std::span<StateStore> stateStores)
    : clip(movie),
      device(machine),
      settings(deployment),
      myVar(flags),
      hosting(*this, episodes, stateStores),
      binding(*this),
      timers(*this),
      soundSettings(*this),
      connection(*this),
      events(*this),
      advertising(*this, *services.ads),
      rating(*this, *services.rating),
      walkthrough(*this, *services.video),
      adFreeStore_(device.stores.open("adFreeQz")) {
    clip.onFrame(introPage, [this] { enterIntro(); });
    clip.onFrame(homePage, [this] { enterHomePage(); });
    clip.onFrame(preSelectPage, [this] { enterPreSelectPage(); });
    clip.onFrame(selectPage, [this] { enterSelectPage(); });
}

void Ads::enterIntro() {
    connection.setUp();
    walkthrough.requestVideo();
    Clip& intro = clip.child("intro");
    intro.onFrame(finalFrame, [this] { clip.gotoAndStop(homePage); });
    intro.gotoAndPlay(2);
}

void Ads::enterHomePage() {
    advertising.preloadInterstitialAd();
    clip.child("play_btn").arm([this] { clip.gotoAndStop(preSelectPage); }, Pointer::Press);
    clip.child("privacy_btn").arm([this] { device.browser.open(settings.privacyLink); }, Pointer::Press);
    armLinks();
}

void Ads::enterPreSelectPage() {
    const auto next = [this] {
        // Set before the jump, so that whatever runs on the select page already finds it true.
        gametimeStart = true;
        clip.gotoAndStop(selectPage);
    };
    clip.child("next_btns").arm(next, Pointer::Press);
    armLinks();
}

void Ads::armLinks() {
    clip.child("more_btn").arm([this] { morebtn_fun(); });
    rating.arm(clip.child("rateBtn"));
}

// The connection check comes last because a lost network stops the timers, which must have been
// set up by then.
void Ads::enterSelectPage() {
    hosting.setUp();
    timers.setUp();
    soundSettings.setUp();
    walkthrough.setUp();
    advertising.showSmartBanner();
    connection.isConnectionOn();
}

}  // namespace tarsel
