/*
 * Keeps a stage's clock and its jobs. A call to `step` drops dead jobs, moves the clock and
 * updates the tweens. It hands back at most one action, which the caller runs.
 */
#include "timeline/scheduler.h"

#include <algorithm>

namespace tarsel {

bool Timer::running() const {
    const auto job = job_.lock();
    return job && job->live();
}

void Timer::cancel() {
    if (const auto job = job_.lock()) job->ended = true;
}

Timer Scheduler::add(Job job) {
    return Timer{jobs_.emplace_back(std::make_shared<Job>(std::move(job)))};
}

std::optional<Time> Scheduler::nextDue() const {
    const auto job = first();
    return job ? std::optional{job->due} : std::nullopt;
}

bool Scheduler::any(const std::function<bool(const Job&)>& test) const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [&](const auto& job) { return job->live() && test(*job); });
}

std::optional<Action> Scheduler::step(Time limit) {
    std::erase_if(jobs_, [](const auto& job) { return !job->live(); });
    const auto next = first();
    const bool due = next && next->due <= limit;
    // A limit in the past does not turn the clock back.
    now_ = std::max(now_, due ? next->due : limit);
    // Comes before the action is returned, so a tween has reached its end when its `then` runs.
    for (const auto& job : jobs_) {
        if (job->follow) job->follow(now_);
    }
    if (!due) return std::nullopt;

    if (next->period) {
        // Counts from the due time, not from the clock, so delays do not add up.
        next->due += *next->period;
    } else {
        next->ended = true;
    }
    return next->action;
}

std::shared_ptr<Job> Scheduler::first() const {
    std::shared_ptr<Job> earliest;
    for (const auto& job : jobs_) {
        // The strict comparison leaves a tie to the job added first.
        if (job->live() && (!earliest || job->due < earliest->due)) earliest = job;
    }
    return earliest;
}

}  // namespace tarsel
