// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <sys/uio.h>
#include <vector>

namespace reelmend {

// Copies the frames of an AVI, back to back, to the end of the movie, a run of nearby frames at
// a time: one read of the stretch of the AVI that holds them, one gathered write of the frames
// alone. Frames lie far apart only where damage was passed over, so a run is almost always a
// whole block.
//
// Each frame is checked on its way into the movie: it still starts with the start-of-image
// marker and ends with the end-of-image marker, as the frame was chosen by. It does not when the
// AVI changed since it was parsed.
class FrameCopier {
public:
    // The stretch of the AVI read at once, unless one frame alone is larger.
    static constexpr std::uint64_t kRunBytes = 1 << 20;

    FrameCopier(int from, int to)
        : from_(from)
        , to_(to) {}

    // Copies the first frames of `frames` that fit in one run (always at least one) to the
    // current offset of `to` and returns how many. Throws VideoRepairException (truncatedFile
    // when one of them reads short or no longer holds a JPEG), or std::system_error when a read
    // or write fails.
    std::size_t copyRun(std::span<const AVIFrame> frames);

private:
    int from_;
    int to_;
    std::vector<std::uint8_t> buffer_;
    std::vector<iovec> pieces_;
};

} // namespace reelmend
