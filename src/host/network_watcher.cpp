#include "host/network_watcher.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <utility>

#include "host/canvas/owned.h"

namespace tarsel {
namespace {

constexpr unsigned upAndRunning = IFF_UP | IFF_RUNNING;

}  // namespace

bool NetworkWatcher::poll() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, ::freeifaddrs> addresses{first};

    // An interface is listed once for each of its addresses. One that has been unplugged is not listed at
    // all, and stays here as inactive, so that the app sees the last one go.
    std::map<std::string, bool> active;
    for (const NetworkInterface& known : interfaces_.value_or(std::vector<NetworkInterface>{})) {
        active[known.name] = false;
    }
    for (const ifaddrs* address = first; address; address = address->ifa_next) {
        if (address->ifa_flags & IFF_LOOPBACK) continue;
        active[address->ifa_name] = (address->ifa_flags & upAndRunning) == upAndRunning;
    }

    std::vector<NetworkInterface> now;
    now.reserve(active.size());
    for (const auto& [name, isActive] : active) now.push_back({name, isActive});
    return std::exchange(interfaces_, now) != now;
}

}  // namespace tarsel
