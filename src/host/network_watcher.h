#pragma once

#include "platform/device.h"

namespace tarsel {

/// The machine's network interfaces, as they were when last polled. One is active when it is up and running.
class NetworkWatcher : public Network {
public:
    NetworkWatcher() { poll(); }

    std::optional<std::vector<NetworkInterface>> interfaces() const override { return interfaces_; }
    /// Looks again, and returns whether anything has changed.
    bool poll();

private:
    std::optional<std::vector<NetworkInterface>> interfaces_;
};

}  // namespace tarsel
