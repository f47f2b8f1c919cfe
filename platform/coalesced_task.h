// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scheduler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace reelmend {

// Work that many changes in a row ask for, done once a moment after the first of them: storing
// what changed, say. flush() does it now if it was asked for; going away forgets it.
class CoalescedTask {
public:
    CoalescedTask(std::shared_ptr<Scheduler> scheduler, std::chrono::milliseconds delay,
                  std::function<void()> work);
    ~CoalescedTask();
    CoalescedTask(const CoalescedTask&) = delete;
    CoalescedTask& operator=(const CoalescedTask&) = delete;

    void request();
    bool isPending() const { return timer_.has_value(); }
    void flush();

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::chrono::milliseconds delay_;
    std::function<void()> work_;
    std::optional<Scheduler::TimerId> timer_;
    // Tells a timer that fires after this task has gone to do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace reelmend
