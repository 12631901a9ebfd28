#pragma once

#include "platform/services.h"

namespace tarsel {

class Ads;

/// The banner and the interstitial. Failures are silent, and are retried for as long as they go on.
class Advertising {
public:
    Advertising(Ads& ads, AdService& service);

    void showSmartBanner();
    void preloadInterstitialAd();
    /// Shows the interstitial if one is ready, and the app is online and in front.
    void showPendingInterstitial();

private:
    void handle(const AdEvent& event);
    void onFailedReceiveAd(const AdEvent& event);

    Ads& ads_;
    AdService& service_;
};

}  // namespace tarsel
