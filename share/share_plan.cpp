// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_plan.h"

#include <algorithm>
#include <cmath>

namespace reelmend {
namespace {

constexpr FrameRate kAssumedRate{24, 1}; // as the repair assumes for an AVI without one

int evenAtLeastTwo(double value) {
    return std::max(2, 2 * static_cast<int>(std::lround(value / 2)));
}

} // namespace

std::size_t SharePlan::sourceIndex(std::size_t k) const noexcept {
    if (keptFrames < 2) return 0;
    // round(k × (n − 1) / (m − 1)) in whole numbers: the step is at least 1 when m ≤ n, so
    // rounding never gives the same frame twice, and k = m − 1 lands on the last exactly.
    const std::uint64_t span = sourceFrames - 1;
    const std::uint64_t steps = keptFrames - 1;
    return static_cast<std::size_t>((std::uint64_t{k} * span + steps / 2) / steps);
}

double SharePlan::duration() const noexcept {
    if (outputRate.rate == 0) return 0;
    return static_cast<double>(totalFrames()) * outputRate.scale / outputRate.rate;
}

SharePlan planShare(std::size_t sourceFrames, FrameRate sourceRate, const ShareOptions& options) {
    SharePlan plan;
    plan.sourceFrames = sourceFrames;
    if (options.lengthSeconds) {
        const auto most = static_cast<std::size_t>(*options.lengthSeconds) *
                          static_cast<std::size_t>(ShareOptions::kFramesPerSecond);
        plan.keptFrames = std::min(sourceFrames, most);
        plan.outputRate = {static_cast<std::uint32_t>(ShareOptions::kFramesPerSecond), 1};
    } else {
        plan.keptFrames = sourceFrames;
        plan.outputRate = sourceRate.rate != 0 && sourceRate.scale != 0 ? sourceRate : kAssumedRate;
    }
    if (options.holdSeconds > 0 && plan.keptFrames > 0) {
        const double framesPerSecond =
            static_cast<double>(plan.outputRate.rate) / plan.outputRate.scale;
        plan.heldFrames =
            std::max<std::int64_t>(1, std::llround(options.holdSeconds * framesPerSecond));
    }
    return plan;
}

FrameSize shareFrameSize(int sourceWidth, int sourceHeight, int maxHeight) noexcept {
    if (sourceWidth <= 0 || sourceHeight <= 0) return {};
    const int height = std::max(2, std::min(sourceHeight, maxHeight) / 2 * 2);
    const double scaled = static_cast<double>(sourceWidth) * height / sourceHeight;
    // Rounding up to even may not pass the source's own width.
    const int width = std::min(evenAtLeastTwo(scaled), std::max(2, sourceWidth / 2 * 2));
    return {width, height};
}

} // namespace reelmend
