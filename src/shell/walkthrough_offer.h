#pragma once

#include <optional>

#include "platform/services.h"
#include "timeline/clip.h"

namespace tarsel {

class Ads;

/// The overlay `watch_vid`, which leads to the episode's walkthrough; once a visit, by way of a rewarded
/// video if one is loaded. It holds play while it is open.
class WalkthroughOffer {
public:
    WalkthroughOffer(Ads& ads, VideoService& service);

    void setUp();
    void requestVideo();
    /// The episode's walkthrough button: opens the offer.
    void walk_fun();

private:
    /// Yes.
    void videocall_Fun();
    /// No.
    void videoNo_Fun();
    void handleInterstitialEvent(const VideoEvent& event);
    void setOpen(bool open);
    void openWalkthrough();

    Ads& ads_;
    VideoService& service_;
    std::optional<VideoAd> loadedAd_;
    bool RequestFilled = false;  ///< `loadedAd_` can be shown.
};

}  // namespace tarsel
