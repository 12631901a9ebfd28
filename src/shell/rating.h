#pragma once

#include "platform/services.h"
#include "timeline/clip.h"

namespace tarsel {

class Ads;

/// The rate buttons and the rating prompt. When the prompt shows is up to its service.
class Rating {
public:
    Rating(Ads& ads, RatingService& service);

    void reportLaunch();
    /// Makes a button open the store's rating page, or hides it where there is none.
    void arm(Clip& button, Pointer event = Pointer::Click);

private:
    RatingService& service_;
};

}  // namespace tarsel
