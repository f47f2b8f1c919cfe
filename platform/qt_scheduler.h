// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <unordered_map>

class QTimer;

namespace reelmend {

// The product scheduler: the system clock and single-shot QTimers on the main thread.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    QDateTime now() const override;
    TimerId scheduleAfter(std::chrono::nanoseconds delay, std::function<void()> action) override;
    void cancel(TimerId timer) override;

private:
    QObject owner_; // parent of the pending timers
    std::unordered_map<TimerId, QTimer*> pending_;
    TimerId nextId_ = 1;
};

} // namespace reelmend
