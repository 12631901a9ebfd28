#pragma once

#include <array>
#include <string>

#include "runtime/numbers.h"

namespace tarsel {

/// What belongs to a deployment. A service whose identifiers are empty reports that it is unsupported.
struct Settings {
    std::string moreGamesLink;
    std::string privacyLink;
    std::array<std::string, Room::last> my_VIDEO_ID;  ///< The walkthrough links, episode 1's first.

    std::string bta;                 ///< The banner unit.
    std::string ita;                 ///< The interstitial unit.
    std::string android_app_id;      ///< The rewarded-video application...
    std::string android_video_zone;  ///< ...and its zone.
    std::string storeLink;           ///< The store's rating page.

    bool operator==(const Settings&) const = default;
};

}  // namespace tarsel
