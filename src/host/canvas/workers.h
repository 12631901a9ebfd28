#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarsel {

/// Threads that wait to share out the turns of a loop. Starting threads for each picture would cost more
/// than a small picture takes to make.
class Workers {
public:
    using Turn = std::function<void(std::size_t)>;

    /// `helpers` threads beside the one that calls `share`.
    explicit Workers(std::size_t helpers);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// Calls `turn` with each number below `count`, side by side, and returns when all have returned. The
    /// first exception that a turn throws is thrown again here. Within a turn, a nested call takes its own
    /// turns one after the other.
    void share(std::size_t count, const Turn& turn);
    /// How many threads take turns, the caller's among them.
    std::size_t threads() const { return threads_.size() + 1; }

private:
    void help();
    /// Takes turns of the current loop until there are none left.
    void takeTurns(std::unique_lock<std::mutex>& lock);

    std::mutex sharing_;  ///< One loop at a time.
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const Turn* turn_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t running_ = 0;
    std::size_t loop_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

/// The workers that make pictures: one thread for each core, up to eight.
Workers& pictureWorkers();

}  // namespace tarsel
