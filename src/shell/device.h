#pragma once

#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/sounds.h"

namespace tarsel {

/// What the app needs of the machine. All of it must outlive the app.
struct Device {
    Sounds& sounds;
    LocalStores& stores;
    Network& network;
    Lifecycle& lifecycle;
    Browser& browser;
    Trace& trace;
};

}  // namespace tarsel
