// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace reelmend {

// What the person sharing chooses.
struct ShareOptions {
    // A share of a given length plays at this rate.
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kLongestLengthSeconds = 3600;
    static constexpr double kLongestHoldSeconds = 3;

    // Seconds the share lasts before the hold (1 to kLongestLengthSeconds); nothing keeps every
    // frame at the source's own rate (the whole print).
    std::optional<int> lengthSeconds = 30;
    // How long the finished print stays on screen at the end: 0 to kLongestHoldSeconds.
    double holdSeconds = 1;
    // The share's height at most: 1080 or 720 lines.
    int maxHeight = 1080;

    friend bool operator==(const ShareOptions&, const ShareOptions&) = default;
};

// True when every option is in its range.
bool validShareOptions(const ShareOptions& options) noexcept;

} // namespace reelmend
