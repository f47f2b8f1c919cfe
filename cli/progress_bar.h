// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace reelmend {

// The text of a one-line progress bar for one file, rewritten in place with '\r'. Time comes in
// from the caller, so the throttle can be driven by a fake clock.
class ProgressBar {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kMinimumInterval = std::chrono::milliseconds(100);

    // inputBytes only feeds the MB/s estimate; 0 leaves the rate out. A label, when given,
    // comes before the bar.
    ProgressBar(std::uintmax_t inputBytes, Clock::time_point start, std::string label = {});

    // Called once per copied frame with i / n. Returns the text that redraws the bar, or ""
    // when the last redraw was less than kMinimumInterval ago.
    std::string update(double fraction, Clock::time_point now);
    // The text that blanks the bar and returns the cursor; "" when nothing was drawn.
    std::string clear();

    // The bar itself, without '\r' or padding, e.g. "[####....]  42%  1200/2850 frames  3.1 MB/s".
    static std::string render(double fraction, std::int64_t frames, std::int64_t totalFrames,
                              double megabytesPerSecond);

private:
    std::uintmax_t inputBytes_;
    std::string label_;
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    std::int64_t frames_ = 0;
    std::size_t drawnWidth_ = 0; // 0 while nothing is on screen
};

// Which file a bar is for: "[3/12] print.avi", or "print.avi" when total is 0. A long name is
// cut (between two UTF-8 characters) and ends in "...", so the line stays on one row.
std::string progressLabel(std::size_t place, std::size_t total, const std::filesystem::path& file);

} // namespace reelmend
