#pragma once

#include "platform/services.h"
#include "shell/house/layer.h"
#include "shell/settings.h"

namespace tarsel {

/// A banner and an interstitial for the game itself. Each shows only if its unit is set.
class HouseAds : public AdService {
public:
    HouseAds(Stage& stage, const Settings& settings);

    bool supported() const override { return supported_; }
    void setUp(std::string_view bannerUnit, std::function<void(const AdEvent&)> listener) override;
    void showSmartBanner() override;
    void destroyAd() override;
    void preloadInterstitialAd(std::string_view unit) override;
    bool interstitialReady() const override { return interstitialReady_; }
    void showPendingInterstitial() override;

private:
    Layer layer_;
    bool supported_;
    std::function<void(const AdEvent&)> listener_;

    bool hasBannerUnit_ = false;
    Timer bannerLoad_;
    ClipRef banner_;

    Timer interstitialLoad_;
    bool interstitialReady_ = false;
};

}  // namespace tarsel
