#pragma once

#include <ostream>

#include "host/browser_launcher.h"
#include "host/mixer.h"
#include "host/network_watcher.h"
#include "host/window.h"
#include "platform/device.h"

namespace tarsel {

class DesktopLifecycle : public Lifecycle {
public:
    /// The app saves on deactivation and on keys only on "ARM", and that is wanted on every machine.
    std::string architecture() const override { return "ARM"; }
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void quit() override { quitting_ = true; }

    void allowSleep() { SDL_EnableScreenSaver(); }
    bool quitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

/// Writes the debug trace to a stream, or nowhere.
class StreamTrace : public Trace {
public:
    explicit StreamTrace(std::ostream* stream) : stream_(stream) {}

    void write(std::string_view line) override {
        if (stream_) *stream_ << line << std::endl;
    }

private:
    std::ostream* stream_;
};

/// The parts of the machine that both the app and the event loop use.
struct Desktop {
    Window window;
    Mixer sounds;
    BrowserLauncher browser;
    StreamTrace trace;
    NetworkWatcher network;
    DesktopLifecycle lifecycle;
};

}  // namespace tarsel
