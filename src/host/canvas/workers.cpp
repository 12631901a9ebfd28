/*
 * Shares the turns of a loop between waiting helper threads and the caller. The caller publishes
 * the loop under the mutex and wakes the helpers, then all draw numbers from one counter until it
 * reaches the count. The mutex is released while a turn runs, and a failed turn does not stop the
 * others.
 */
#include "host/canvas/workers.h"

#include <algorithm>
#include <utility>

namespace tarsel {
namespace {

/// More would wait on each other for memory, and save little time.
constexpr unsigned mostPictureThreads = 8;

/// Set within a turn, where a loop of its own runs on that thread alone.
thread_local bool inTurn = false;

}  // namespace

Workers::Workers(std::size_t helpers) {
    for (std::size_t k = 0; k < helpers; ++k) threads_.emplace_back([this] { help(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::share(std::size_t count, const Turn& turn) {
    // A nested call that went on would wait for a loop that cannot end before this very turn does.
    if (inTurn || threads_.empty() || count <= 1) {
        for (std::size_t k = 0; k < count; ++k) turn(k);
        return;
    }
    const std::lock_guard one(sharing_);
    std::unique_lock lock(mutex_);
    turn_ = &turn;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    ++loop_;
    started_.notify_all();
    takeTurns(lock);
    // Helpers may still be in a turn, and the caller may destroy the function once this returns.
    finished_.wait(lock, [this] { return running_ == 0; });
    turn_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::help() {
    std::unique_lock lock(mutex_);
    for (std::size_t seen = 0;;) {
        // The loop number keeps a helper from waking again for a loop it has already seen.
        started_.wait(lock, [&] { return stopping_ || loop_ != seen; });
        if (stopping_) return;
        seen = loop_;
        takeTurns(lock);
    }
}

void Workers::takeTurns(std::unique_lock<std::mutex>& lock) {
    while (turn_ && next_ < count_) {
        const std::size_t k = next_++;
        ++running_;
        lock.unlock();
        inTurn = true;
        try {
            (*turn_)(k);
        } catch (...) {
            const std::lock_guard again(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
        inTurn = false;
        lock.lock();
        if (--running_ == 0 && next_ >= count_) finished_.notify_all();
    }
}

Workers& pictureWorkers() {
    // Four cores give three helpers; an unknown number, reported as 0, gives none.
    static Workers workers(std::clamp(std::thread::hardware_concurrency(), 1U, mostPictureThreads) - 1);
    return workers;
}

}  // namespace tarsel
