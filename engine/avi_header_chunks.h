// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "avi_scan_state.h"
#include "engine_types.h"

#include <array>
#include <cstdint>
#include <span>

namespace reelmend {

// Reads the header chunks the frame size and rate come from into the scan state:
//   avih (main header): 0 microseconds per frame, 32 width, 36 height
//   strh (stream header): 0 stream type, 20 scale, 24 rate
//   strf (bitmap header of a video stream): 4 width, 8 height (negative: bottom-up)
// Each takes the payload offset and the payload bytes that really lie in its range.
class AVIHeaderChunks {
public:
    AVIHeaderChunks(int fd, AVIScanState& state)
        : fd_(fd)
        , state_(state) {}

    void mainHeader(std::uint64_t payload, std::uint64_t avail);
    // Sets isVideoStream for a "vids" stream; other stream types leave it as it is.
    void streamHeader(std::uint64_t payload, std::uint64_t avail, bool& isVideoStream);
    void streamFormat(std::uint64_t payload, std::uint64_t avail);

    // Looks through the bytes of [from, to) for avih, strh and strf chunks whose sizes fit, as
    // they survive when the lists around them were damaged, and reads them in file order. A
    // strf counts only after the strh of a video stream.
    void findSurviving(std::uint64_t from, std::uint64_t to, const CancellationTest& isCancelled);

private:
    std::span<const std::uint8_t> read(std::uint64_t payload, std::uint64_t avail,
                                       std::size_t limit);

    int fd_;
    AVIScanState& state_;
    std::array<std::uint8_t, 64> buffer_{};
};

} // namespace reelmend
