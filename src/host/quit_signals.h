#pragma once

#include <thread>

namespace tarsel {

/// Holds back SIGINT, SIGTERM and SIGHUP. To be called before any thread starts, so that all inherit it.
void holdQuitSignals();

/// While it lives, turns the first of those signals into the event that closing the window sends.
///
/// A thread waits for them, because a signal handler may not wake SDL's event queue.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::jthread waiter_;
};

}  // namespace tarsel
