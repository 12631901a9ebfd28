/*
 * Builds the three house services on one stage, which must outlive them, and passes their
 * ownership to the caller.
 */
#include "shell/house/house_services.h"

#include "shell/house/house_ads.h"
#include "shell/house/house_rating.h"
#include "shell/house/house_video.h"

namespace tarsel {

Services houseServices(Stage& stage, const Device& device, const Settings& settings) {
    return {.ads = std::make_unique<HouseAds>(stage, settings),
            .video = std::make_unique<HouseVideo>(stage, settings),
            .rating = std::make_unique<HouseRating>(stage, device, settings)};
}

}  // namespace tarsel
