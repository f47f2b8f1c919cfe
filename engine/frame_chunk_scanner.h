// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine_types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace reelmend {

// Looks through raw bytes for the header of a frame chunk: two digits and "dc" or "db", a size
// whose payload fits before the end of the range, and a payload that starts FF D8. The walk
// uses it where damage leaves no chunk header to follow. It reads a block at a time, so passing
// over damaged data costs about what reading it does.
class FrameChunkScanner {
public:
    FrameChunkScanner(int fd, const CancellationTest& isCancelled)
        : fd_(fd)
        , isCancelled_(isCancelled) {}

    struct Found {
        std::uint64_t header = 0;
        std::uint32_t size = 0; // as declared
    };
    // The first such header at or after from whose payload ends by end. Asks the cancellation
    // test before each block.
    std::optional<Found> find(std::uint64_t from, std::uint64_t end);

private:
    int fd_;
    const CancellationTest& isCancelled_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace reelmend
