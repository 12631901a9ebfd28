#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The advertising and rating services. Each answers later, never from within the call that asked, and
// nothing but `supported` is called on one that is unsupported.

namespace tarsel {

struct AdEvent {
    enum class Type { FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeavingApp };

    Type type;
    bool interstitial = false;  ///< Otherwise it is about the banner.
    std::string reason;         ///< Of a failure.
};

/// An interstitial was asked for while another was still on its way.
struct AdLoadRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Banners and interstitials.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool supported() const = 0;
    virtual void setUp(std::string_view bannerUnit, std::function<void(const AdEvent&)> listener) = 0;
    /// Shows the banner at the bottom centre, over everything, until it is removed.
    virtual void showSmartBanner() = 0;
    virtual void destroyAd() = 0;
    /// Loads an interstitial without showing it. May throw AdLoadRefused.
    virtual void preloadInterstitialAd(std::string_view unit) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

struct VideoAd {
    std::string zone;
    int id = 0;

    bool operator==(const VideoAd&) const = default;
};

struct VideoEvent {
    enum class Type { RequestFilled, RequestNotFilled, Opened, Clicked, Expiring, LeftApp, Closed };

    Type type;
    std::optional<VideoAd> ad;
};

struct VideoOptions {
    bool consentRequired = false;
    std::string consent;
    std::string application;
    std::string zone;
};

/// Rewarded videos.
class VideoService {
public:
    virtual ~VideoService() = default;
    virtual bool supported() const = 0;
    virtual void configure(const VideoOptions& options, std::function<void(const VideoEvent&)> listener) = 0;
    virtual void request(std::string_view zone) = 0;
    /// `Closed` follows when the player leaves it.
    virtual void show(const VideoAd& ad) = 0;
};

enum class RatingEvent { PromptDisplayed, RateChosen, LaterChosen, NeverChosen, NetworkUnavailable };

struct RatingPrompt {
    std::string appId;
    std::string title;
    std::string message;
    std::string rateText;
    std::string laterText;
    std::string neverText;
    // What must have passed before the prompt shows.
    int days = 0;
    int launches = 0;
    int events = 0;
};

/// Asks for a rating in the store, when it judges the time right.
class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool supported() const = 0;
    virtual void create(const RatingPrompt& prompt, std::function<void(RatingEvent)> listener) = 0;
    virtual void reportLaunch() = 0;
    virtual void showRatingsPageNow() = 0;
};

struct Services {
    std::unique_ptr<AdService> ads;
    std::unique_ptr<VideoService> video;
    std::unique_ptr<RatingService> rating;
};

}  // namespace tarsel
