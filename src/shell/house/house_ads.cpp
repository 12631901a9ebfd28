/*
 * Serves a banner and an interstitial out of clips on its own layer and reports to one listener.
 * Each load is a timer, so its answer comes after the call that asked for it. `setUp` has to come
 * first, because the answers call the listener it stores.
 */
#include "shell/house/house_ads.h"

#include <utility>

namespace tarsel {

HouseAds::HouseAds(Stage& stage, const Settings& settings)
    : layer_(stage), supported_(!settings.bta.empty() || !settings.ita.empty()) {}

void HouseAds::setUp(std::string_view bannerUnit, std::function<void(const AdEvent&)> listener) {
    hasBannerUnit_ = !bannerUnit.empty();
    listener_ = std::move(listener);
}

void HouseAds::showSmartBanner() {
    if (!hasBannerUnit_ || banner_ || bannerLoad_.running()) return;
    bannerLoad_ = layer_.answerLater([this] {
        banner_ = layer_.show("shell/house/banner", "banner");
        listener_({.type = AdEvent::Type::Received});
    });
}

void HouseAds::destroyAd() {
    // A load still pending would otherwise put the banner up after it was destroyed.
    bannerLoad_.cancel();
    if (banner_) banner_->remove();
}

void HouseAds::preloadInterstitialAd(std::string_view unit) {
    if (unit.empty()) return;
    // Only a load in progress is refused; one that is ready but unshown does not stop another.
    if (interstitialLoad_.running()) throw AdLoadRefused("an interstitial is still loading");
    interstitialLoad_ = layer_.answerLater([this] {
        interstitialReady_ = true;
        listener_({.type = AdEvent::Type::Received, .interstitial = true});
    });
}

void HouseAds::showPendingInterstitial() {
    // The flag is cleared as it is tested, so one load gives at most one showing.
    if (!std::exchange(interstitialReady_, false)) return;
    Clip& screen = layer_.show("shell/house/interstitial", "interstitial");
    screen.child("close_btn").arm([this, &screen] {
        screen.remove();
        listener_({.type = AdEvent::Type::ScreenDismissed, .interstitial = true});
    });
    screen.onFrame(1, [this] { listener_({.type = AdEvent::Type::ScreenPresented, .interstitial = true}); });
}

}  // namespace tarsel
