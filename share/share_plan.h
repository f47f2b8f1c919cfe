// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "share/share_options.h"

#include <cstddef>
#include <cstdint>

namespace reelmend {

// What a share makes of a source's frames: which of them it keeps, at what rate, and how often
// it repeats the last one at the end. Arithmetic only, so it is tested without files.
struct SharePlan {
    std::size_t sourceFrames = 0;
    // Evenly spaced over the source, the first and the last always among them, none twice.
    std::size_t keptFrames = 0;
    // Repeats of the last picture, so every player shows the finished print and seeks in it.
    std::int64_t heldFrames = 0;
    FrameRate outputRate; // frames per second are rate / scale

    // The source frame the kth kept frame is (k < keptFrames): 0 first, the source's last
    // last, strictly increasing between.
    std::size_t sourceIndex(std::size_t k) const noexcept;
    std::int64_t totalFrames() const noexcept {
        return static_cast<std::int64_t>(keptFrames) + heldFrames;
    }
    double duration() const noexcept; // seconds, the hold included
};

// A given length keeps min(sourceFrames, 30 × seconds) frames at 30 fps; the whole print keeps
// every frame at sourceRate (24 fps when it has a zero term). The hold lasts holdSeconds at the
// output rate, at least one frame when it is above zero.
SharePlan planShare(std::size_t sourceFrames, FrameRate sourceRate, const ShareOptions& options);

struct FrameSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// The share's picture size: at most maxHeight lines and never more than the source's, the
// aspect kept, both sides even (as 4:2:0 chroma needs) and at least 2.
FrameSize shareFrameSize(int sourceWidth, int sourceHeight, int maxHeight) noexcept;

} // namespace reelmend
