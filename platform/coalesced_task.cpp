// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/coalesced_task.h"

namespace reelmend {

// Runs the work once per burst of requests; timer_ holds a value exactly while a run is due.
CoalescedTask::CoalescedTask(std::shared_ptr<Scheduler> scheduler, std::chrono::milliseconds delay,
                             std::function<void()> work)
    : scheduler_(std::move(scheduler))
    , delay_(delay)
    , work_(std::move(work)) {}

CoalescedTask::~CoalescedTask() {
    *alive_ = false;
    if (timer_) scheduler_->cancel(*timer_);
}

void CoalescedTask::request() {
    // Later requests join the pending run without postponing it.
    if (timer_) return;
    timer_ = scheduler_->scheduleAfter(delay_, [this, alive = alive_] {
        if (!*alive) return;
        // Cleared before the work runs, so the work may itself call request() again.
        timer_.reset();
        work_();
    });
}

void CoalescedTask::flush() {
    if (!timer_) return;
    scheduler_->cancel(*timer_);
    timer_.reset();
    work_();
}

} // namespace reelmend
