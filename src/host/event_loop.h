#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>

#include "host/desktop.h"
#include "timeline/stage.h"

namespace tarsel {

/// Feeds time and input to a stage and shows its drawing, and sleeps whenever nothing is due.
class EventLoop {
public:
    using Listener = std::function<void(DeviceEvent)>;

    EventLoop(Desktop& desktop, Stage& stage, Listener listener)
        : desktop_(desktop), stage_(stage), listener_(std::move(listener)) {}

    /// Runs until the window is closed or the app quits. However it ends, it deactivates the app first.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    Time now() const { return std::chrono::duration_cast<Time>(Clock::now() - start_); }
    void turn();
    Time wakeTime() const;
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_MouseButtonEvent& event);
    void poll();
    void show();
    void setActive(bool active);

    Desktop& desktop_;
    Stage& stage_;
    Listener listener_;
    Clock::time_point start_ = Clock::now();
    Time shownAt_{};
    Time nextPoll_{};
    bool active_ = false;
};

}  // namespace tarsel
