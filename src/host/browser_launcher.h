#pragma once

#include <sys/types.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "platform/device.h"

namespace tarsel {

/// Hands links to the desktop's opener, without a shell. A link that cannot be opened is printed instead.
class BrowserLauncher : public Browser {
public:
    explicit BrowserLauncher(std::ostream& errors, std::string opener = "xdg-open")
        : errors_(errors), opener_(std::move(opener)) {}

    void open(std::string_view link) override;
    /// Collects the openers that have ended, and reports those that failed. Returns whether any still runs.
    bool poll();
    /// Whether a link has been asked for since the last call.
    bool takeRequest() { return std::exchange(requested_, false); }

private:
    void reportFailure(std::string_view link);

    std::ostream& errors_;
    std::string opener_;
    std::map<pid_t, std::string> running_;
    bool requested_ = false;
};

}  // namespace tarsel
