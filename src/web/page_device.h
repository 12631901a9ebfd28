#pragma once

#include <string>

#include "platform/device.h"
#include "platform/sounds.h"
#include "web/page_calls.h"

// The small parts of the machine, as the page offers them.

namespace tarsel {

/// Web Audio. The page starts it at the first touch and keeps it silent while it is hidden.
class PageSounds : public Sounds {
public:
    void play(std::string_view name) override { tarsel_sound(0, std::string(name).c_str()); }
    void loop(std::string_view name) override { tarsel_sound(1, std::string(name).c_str()); }
    void stopAll() override { tarsel_sound(2, ""); }
};

/// The browser knows only whether it is online: that is one interface, up or down.
class PageNetwork : public Network {
public:
    std::optional<std::vector<NetworkInterface>> interfaces() const override {
        return std::vector{NetworkInterface{.name = "browser", .active = tarsel_online() != 0}};
    }
};

class PageLifecycle : public Lifecycle {
public:
    /// Saving on deactivation and on keys is wanted in a browser too.
    std::string architecture() const override { return "ARM"; }
    void keepAwake() override { tarsel_keep_awake(1); }
    void quit() override { tarsel_quit(); }
};

/// Opens `https:` and `http:` links in a new tab, without the opener.
class PageBrowser : public Browser {
public:
    void open(std::string_view link) override { tarsel_open(std::string(link).c_str()); }
};

/// The debug trace goes to the console when the page's address asks for it.
class ConsoleTrace : public Trace {
public:
    explicit ConsoleTrace(bool verbose) : verbose_(verbose) {}

    void write(std::string_view line) override {
        if (verbose_) tarsel_log(0, std::string(line).c_str());
    }

private:
    bool verbose_;
};

}  // namespace tarsel
