#pragma once

#include "platform/services.h"
#include "shell/device.h"
#include "shell/settings.h"
#include "timeline/stage.h"

namespace tarsel {

/// Our own advertising and rating services. They show clips above the outer movie and make no network
/// request. Each is unsupported unless the settings give it its identifiers.
Services houseServices(Stage& stage, const Device& device, const Settings& settings);

}  // namespace tarsel
