/*
 * Passes a quit signal on to SDL through a thread that sleeps in sigwait. holdQuitSignals has to
 * run first, because a signal that is not blocked would take its usual effect instead of waking
 * the thread.
 */
#include "host/quit_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

namespace tarsel {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    return signals;
}

void waitForSignal(const std::stop_token& stop) {
    const sigset_t signals = quitSignals();
    int signal = 0;
    sigwait(&signals, &signal);
    SDL_Event quit{.type = SDL_QUIT};
    if (!stop.stop_requested()) SDL_PushEvent(&quit);
}

}  // namespace

void holdQuitSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::QuitSignals() : waiter_(waitForSignal) {}

QuitSignals::~QuitSignals() {
    // The stop is requested before the signal is sent, so the woken thread sees it and pushes no
    // event.
    waiter_.request_stop();
    // Held back, so it only ends the wait.
    pthread_kill(waiter_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
}

}  // namespace tarsel
