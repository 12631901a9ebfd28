#include "host/event_loop.h"

#include <algorithm>

namespace tarsel {
namespace {

/// How often the network and the browser's opener are looked at.
constexpr Time pollPeriod = 1000ms;

}  // namespace

void EventLoop::run() {
    listener_(DeviceEvent::Launch);
    setActive(true);
    try {
        show();
        desktop_.trace.write("the first picture is up");
        desktop_.sounds.open();  // A sound server can be slow to answer, so this follows the picture.
        while (!desktop_.lifecycle.quitting()) turn();
    } catch (...) {
        setActive(false);  // Not even a damaged picture costs the player their progress.
        throw;
    }
    // Also when inactive already: a step that was under way then may have ended since.
    active_ = true;
    setActive(false);
}

void EventLoop::turn() {
    const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(std::max(wakeTime() - now(), Time{}));
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count()));
    stage_.advanceTo(now());
    for (; pending; pending = SDL_PollEvent(&event)) handle(event);
    poll();
    show();
}

Time EventLoop::wakeTime() const {
    const auto due = stage_.tweening() ? stage_.now() : stage_.nextDue();
    if (!due) return nextPoll_;
    // A fast clip skips frames, and is not drawn more often than the display can show it.
    return std::min(std::max(*due, shownAt_ + desktop_.window.refreshPeriod()), nextPoll_);
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: desktop_.lifecycle.quit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_RENDER_DEVICE_RESET: desktop_.window.invalidate(); break;
        case SDL_MOUSEMOTION: stage_.move(desktop_.window.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            listener_(DeviceEvent::Key);
            if (event.key.keysym.sym == SDLK_ESCAPE) desktop_.window.leaveFullscreen();
            break;
        default: break;
    }
}

void EventLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: desktop_.window.invalidate(); break;
        default: break;
    }
}

void EventLoop::handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point point = desktop_.window.toStage(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        setActive(true);
        stage_.press(point);
    } else {
        stage_.release(point);
    }
}

void EventLoop::poll() {
    if (desktop_.browser.takeRequest()) setActive(false);
    if (now() < nextPoll_) return;
    nextPoll_ = now() + pollPeriod;
    desktop_.browser.poll();
    if (desktop_.network.poll()) listener_(DeviceEvent::NetworkChange);
}

void EventLoop::show() {
    shownAt_ = stage_.now();
    desktop_.window.draw(stage_.drawing());
    desktop_.window.showHand(stage_.handCursor());
}

void EventLoop::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    desktop_.trace.write(active ? "activated" : "deactivated");
    if (!active) desktop_.lifecycle.allowSleep();
    listener_(active ? DeviceEvent::Activate : DeviceEvent::Deactivate);
}

}  // namespace tarsel
