#pragma once

#include "platform/device.h"

namespace tarsel {

class Ads;

/// What the shell does when the app is launched, leaves the foreground or comes back, or a key is pressed.
class DeviceEvents {
public:
    explicit DeviceEvents(Ads& ads);

    void handle(DeviceEvent event);

private:
    /// Silences and holds play, and saves it.
    void handleDeactivate();
    /// Resumes what deactivation held.
    void onResume();
    /// Any key saves, because the back key may end the app.
    void handleKeys();

    Ads& ads_;
    bool handheld_;  ///< Only a handheld device is kept awake, and heeds deactivation and keys.
};

}  // namespace tarsel
