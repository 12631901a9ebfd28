/*
 * Connects the game to a rating service: the constructor hands over the prompt, and the other
 * methods pass on launches and button presses. An unsupported service is never given a prompt,
 * told of a launch or asked for its page.
 */
#include "shell/rating.h"

#include <string>

#include "shell/ads.h"

namespace tarsel {

Rating::Rating(Ads& ads, RatingService& service) : service_(service) {
    Trace& trace = ads.device.trace;
    if (!service_.supported()) {
        trace.write("the rating prompt is unsupported");
        return;
    }
    // `HouseRating` looks only at `launches`, so there the prompt first comes up on the third
    // launch.
    const RatingPrompt prompt{.appId = "123456",
                              .title = "Rate This App",
                              .message = "If you like this app, please rate it!",
                              .rateText = "Rate Now",
                              .laterText = "Ask Me Later",
                              .neverText = "Don't ask again",
                              .days = 0,
                              .launches = 3,
                              .events = 0};
    // The listener holds a reference to the trace, which must live as long as the service may
    // report.
    service_.create(prompt, [&trace](RatingEvent event) {
        trace.write("rating prompt event " + std::to_string(static_cast<int>(event)));
    });
}

void Rating::reportLaunch() {
    if (service_.supported()) service_.reportLaunch();
}

void Rating::arm(Clip& button, Pointer event) {
    button.visible = service_.supported();
    if (button.visible) button.arm([this] { service_.showRatingsPageNow(); }, event);
}

}  // namespace tarsel
