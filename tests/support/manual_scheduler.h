// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scheduler.h"

#include <map>
#include <utility>

namespace reelmend::test {

// Virtual time: nothing runs until the test advances the clock, and then every timer that falls
// due runs in due order (timers due at the same moment in the order they were made).
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(QDateTime start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC))
        : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    TimerId scheduleAfter(std::chrono::nanoseconds delay, std::function<void()> action) override;
    void cancel(TimerId timer) override;

    // Moves the clock forward by step, running what falls due on the way.
    void advance(std::chrono::nanoseconds step);
    // Sets the wall clock without running timers, as when the computer's clock is changed.
    void setNow(QDateTime now) { now_ = std::move(now); }
    // Runs what is due now, zero-delay timers included.
    void runDue() { advance(std::chrono::nanoseconds::zero()); }
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        std::chrono::nanoseconds due;
        std::function<void()> action;
    };
    QDateTime now_;
    std::chrono::nanoseconds elapsed_{0};
    std::map<TimerId, Pending> pending_;
    TimerId nextId_ = 1;
};

} // namespace reelmend::test
