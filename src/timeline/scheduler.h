#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "timeline/clip_ref.h"

namespace tarsel {

/// A span of time, or the time since the stage was made.
using Time = std::chrono::microseconds;
using Action = std::function<void()>;

using std::chrono_literals::operator""ms;

/// Something that a clip has asked to happen later.
struct Job {
    ClipRef owner;  ///< The job ends when this clip is removed.
    Time due{};
    Action action;
    std::optional<Time> period;        ///< Set when it repeats.
    std::function<void(Time)> follow;  ///< Set for a tween: brings it up to the given time.
    bool endless = false;              ///< It never finishes by itself, so nobody waits for it.
    bool ended = false;

    bool live() const { return !ended && owner; }
};

/// A handle to a delay, an interval or a tween. Dropping the handle leaves the job running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const;
    /// Ends the job without its call. Does nothing when it has ended already.
    void cancel();

private:
    std::weak_ptr<Job> job_;
};

/// The jobs of one stage. Those due at the same time run in the order in which they were added.
class Scheduler {
public:
    Time now() const { return now_; }
    Timer add(Job job);
    std::optional<Time> nextDue() const;
    bool any(const std::function<bool(const Job&)>& test) const;

    /// Moves the clock to the first job that is due by `limit` and returns its action; without one, to
    /// `limit`. Tweens follow the clock either way.
    std::optional<Action> step(Time limit);

private:
    std::shared_ptr<Job> first() const;

    Time now_{};
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace tarsel
