// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>

namespace reelmend {

// The model's clock and timers, all on the main thread. Tests replace it with a manual clock
// that advances virtual time, so long waits are tested without waiting.
class Scheduler {
public:
    using TimerId = std::uint64_t;

    virtual ~Scheduler() = default;

    virtual QDateTime now() const = 0;

    // Runs action once after delay, on the main thread, unless it is cancelled first. A zero
    // delay runs it on a later turn of the event loop ("yield once").
    virtual TimerId scheduleAfter(std::chrono::nanoseconds delay, std::function<void()> action) = 0;

    // Cancelling a timer that already ran or was cancelled does nothing.
    virtual void cancel(TimerId timer) = 0;
};

} // namespace reelmend
