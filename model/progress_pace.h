// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

namespace reelmend {

// Lets a worker's progress reports through at most once per interval, and the last one (1)
// always, so what crosses to the main thread does not grow with the number of frames. Used on
// the worker's own thread only.
class ProgressPace {
public:
    explicit ProgressPace(std::chrono::milliseconds interval)
        : interval_(interval) {}

    bool due(double fraction) {
        const Clock::time_point now = Clock::now();
        if (fraction < 1 && last_ && now - *last_ < interval_) return false;
        last_ = now;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds interval_;
    std::optional<Clock::time_point> last_;
};

} // namespace reelmend
