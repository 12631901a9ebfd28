/*
 * Fills each video request after the layer's delay, and plays a film that reports its opening at
 * the first frame and its closing when the button is pressed. `configure` must come first, because
 * it stores the listener these reports call.
 */
#include "shell/house/house_video.h"

#include <utility>

namespace tarsel {

HouseVideo::HouseVideo(Stage& stage, const Settings& settings)
    : layer_(stage), supported_(!settings.android_app_id.empty() && !settings.android_video_zone.empty()) {}

void HouseVideo::configure(const VideoOptions&, std::function<void(const VideoEvent&)> listener) {
    listener_ = std::move(listener);
}

void HouseVideo::request(std::string_view zone) {
    // The zone is copied into the ad, so the caller's view need not last until the answer.
    layer_.answerLater([this, ad = VideoAd{std::string{zone}, ++served_}] {
        listener_({VideoEvent::Type::RequestFilled, ad});
    });
}

void HouseVideo::show(const VideoAd& ad) {
    Clip& film = layer_.show("shell/house/video", "video");
    const auto close = [this, &film, ad] {
        film.remove();
        listener_({VideoEvent::Type::Closed, ad});
    };
    film.onFrame(1, [this, ad] { listener_({VideoEvent::Type::Opened, ad}); });
    film.onFrame(finalFrame, [&film, close] { film.child("close_btn").arm(close); });
    film.play();
}

}  // namespace tarsel
