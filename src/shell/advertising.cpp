/*
 * Passes banner and interstitial requests on to the ad service and reacts to the events it sends
 * back. A dismissed or failed interstitial leads to a new preload, and a failed banner is retried
 * only during play. Where ads are unsupported, no callback is registered and the requests do
 * nothing.
 */
#include "shell/advertising.h"

#include "shell/ads.h"

namespace tarsel {
namespace {

constexpr Time bannerRetry = 50ms;

}  // namespace

Advertising::Advertising(Ads& ads, AdService& service) : ads_(ads), service_(service) {
    if (service_.supported()) {
        service_.setUp(ads_.settings.bta, [this](const AdEvent& event) { handle(event); });
    } else {
        ads_.device.trace.write("banners and interstitials are unsupported");
    }
}

void Advertising::showSmartBanner() {
    if (service_.supported()) service_.showSmartBanner();
}

void Advertising::preloadInterstitialAd() {
    if (!service_.supported()) return;
    try {
        // A refusal thrown here is only traced, so entering the home page goes on without an ad.
        service_.preloadInterstitialAd(ads_.settings.ita);
    } catch (const AdLoadRefused& refusal) {
        ads_.device.trace.write(refusal.what());
    }
}

void Advertising::showPendingInterstitial() {
    if (ads_.gameInterPause || ads_.timedeactive) return;
    if (service_.supported() && service_.interstitialReady()) service_.showPendingInterstitial();
}

void Advertising::handle(const AdEvent& event) {
    if (event.type == AdEvent::Type::FailedToReceive) onFailedReceiveAd(event);
    if (event.type == AdEvent::Type::ScreenDismissed) preloadInterstitialAd();
}

void Advertising::onFailedReceiveAd(const AdEvent& event) {
    ads_.device.trace.write("no advertisement: " + event.reason);
    // A failed interstitial is requested again at once. A failed banner is destroyed first and
    // requested again 50 ms later; play is checked when the failure arrives, not when the delay
    // ends.
    if (event.interstitial) {
        preloadInterstitialAd();
    } else if (ads_.playInProgress()) {
        service_.destroyAd();
        ads_.clip.after(bannerRetry, [this] { showSmartBanner(); });
    }
}

}  // namespace tarsel
