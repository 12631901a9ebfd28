#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

/// What the device tells the app. The host hands these to `App::handle`.
enum class DeviceEvent { Launch, Activate, Deactivate, Key, NetworkChange };

struct NetworkInterface {
    std::string name;
    bool active = false;

    bool operator==(const NetworkInterface&) const = default;
};

class Network {
public:
    virtual ~Network() = default;
    /// The interfaces other than loopback; nothing where the device cannot tell.
    virtual std::optional<std::vector<NetworkInterface>> interfaces() const = 0;
};

class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual std::string architecture() const = 0;
    /// Keeps the screen from dimming while the app is in front.
    virtual void keepAwake() = 0;
    virtual void quit() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(std::string_view link) = 0;
};

/// The debug trace.
class Trace {
public:
    virtual ~Trace() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace tarsel
