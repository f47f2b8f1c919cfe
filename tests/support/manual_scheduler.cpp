// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/manual_scheduler.h"

#include <algorithm>

namespace reelmend::test {

// Holds timers in a map by id and runs them inside advance, on the caller's thread. elapsed_
// decides what is due and now_ is the wall clock; both move by the same jumps, now_ in whole
// milliseconds. A negative delay counts as zero, and even then the action waits for the next
// advance.
Scheduler::TimerId ManualScheduler::scheduleAfter(std::chrono::nanoseconds delay,
                                                  std::function<void()> action) {
    const TimerId id = nextId_++;
    pending_.emplace(id, Pending{elapsed_ + std::max(delay, std::chrono::nanoseconds::zero()),
                                 std::move(action)});
    return id;
}

void ManualScheduler::cancel(TimerId timer) {
    pending_.erase(timer);
}

void ManualScheduler::advance(std::chrono::nanoseconds step) {
    const std::chrono::nanoseconds target = elapsed_ + step;
    for (;;) {
        // The earliest due timer; ids break ties, so equal times run in the order made.
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->second.due <= target &&
                (next == pending_.end() || it->second.due < next->second.due))
                next = it;
        if (next == pending_.end()) break;
        const auto jump = next->second.due - elapsed_;
        elapsed_ = next->second.due;
        now_ = now_.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(jump).count());
        // The entry is gone before its action runs, so the action may schedule or cancel timers
        // freely. One that reschedules itself every 4 ms runs at 4 and 8 within a single advance
        // of 10 ms.
        auto action = std::move(next->second.action);
        pending_.erase(next);
        action();
    }
    now_ = now_.addMSecs(
        std::chrono::duration_cast<std::chrono::milliseconds>(target - elapsed_).count());
    elapsed_ = target;
}

} // namespace reelmend::test
