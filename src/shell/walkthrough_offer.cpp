/*
 * Runs the walkthrough offer and keeps a rewarded video ready for it. Yes shows the loaded video,
 * or opens the link directly if none is loaded or one was already watched this visit; no puts play
 * and music back. The service's events keep `loadedAd_` and `RequestFilled` up to date, and a
 * closed or unfilled video leads to a new request.
 */
#include "shell/walkthrough_offer.h"

#include "shell/ads.h"

namespace tarsel {

WalkthroughOffer::WalkthroughOffer(Ads& ads, VideoService& service) : ads_(ads), service_(service) {
    // Without support no video is ever requested, `RequestFilled` stays false, and yes leads
    // straight to the link.
    if (!service_.supported()) return;
    service_.configure({.consentRequired = true,
                        .consent = "0",
                        .application = ads_.settings.android_app_id,
                        .zone = ads_.settings.android_video_zone},
                       [this](const VideoEvent& event) { handleInterstitialEvent(event); });
}

void WalkthroughOffer::setUp() {
    setOpen(false);
    const Clip& offer = ads_.clip.child("watch_vid");
    offer.child("vid_Btn").arm([this] { videocall_Fun(); });
    offer.child("vidNo_Btn").arm([this] { videoNo_Fun(); });
}

void WalkthroughOffer::requestVideo() {
    if (service_.supported()) service_.request(ads_.settings.android_video_zone);
}

void WalkthroughOffer::walk_fun() {
    setOpen(true);
    ads_.timers.stop();
    ads_.device.sounds.stopAll();
}

void WalkthroughOffer::videocall_Fun() {
    if (!RequestFilled || ads_.myVar.screenDismiss) return openWalkthrough();
    // The offer stays open until the video closes.
    if (!ads_.gameInterPause) service_.show(*loadedAd_);
}

void WalkthroughOffer::videoNo_Fun() {
    // Closed before `resume`, because an open offer counts as a hold.
    setOpen(false);
    ads_.timers.resume();
    ads_.currentSWF->BgonFun();
}

void WalkthroughOffer::handleInterstitialEvent(const VideoEvent& event) {
    using Type = VideoEvent::Type;
    if (event.ad && event.ad->zone == ads_.settings.android_video_zone) loadedAd_ = event.ad;
    // True only with an ad in hand, which is what lets `videocall_Fun` dereference `loadedAd_`.
    if (event.type == Type::RequestFilled) RequestFilled = loadedAd_.has_value();
    if (event.type == Type::RequestNotFilled || event.type == Type::Closed) {
        RequestFilled = false;
        requestVideo();
    }
    // An offer that is no longer open, as after the episode's removal, does not send the player to
    // the browser.
    if (event.type == Type::Closed && ads_.myVar.Hint_clicked && !ads_.myVar.screenDismiss) {
        ads_.myVar.screenDismiss = true;
        openWalkthrough();
    }
}

void WalkthroughOffer::setOpen(bool open) {
    ads_.clip.child("watch_vid").visible = open;
    ads_.myVar.Hint_clicked = open;
}

void WalkthroughOffer::openWalkthrough() {
    setOpen(false);
    // Play resumes with the activation that follows the player's return from the browser.
    ads_.device.browser.open(ads_.settings.my_VIDEO_ID.at(ads_.myVar.ntmc - 1));
}

}  // namespace tarsel
