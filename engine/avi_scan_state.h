// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine_types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reelmend {

// A frame chunk met by the walk, before it is known to hold a whole JPEG. The walk reads a few
// bytes on either side of every chunk header, so it often has the frame's first and last two
// bytes already; the check of the frame then needs no read of its own. Laid out flat, as there
// is one for every frame of the file.
struct FrameCandidate {
    std::uint64_t offset = 0; // first payload byte
    std::uint32_t size = 0;   // payload bytes, cut back to what the file really holds
    std::array<std::uint8_t, 2> first{};
    std::array<std::uint8_t, 2> last{};
    bool firstKnown = false;
    bool lastKnown = false;

    std::uint64_t end() const { return offset + size; }
    void resize(std::uint32_t newSize) {
        size = newSize;
        lastKnown = false;
    }
};
static_assert(sizeof(FrameCandidate) <= 24);

// What the walk has found so far; starts all zero and empty.
struct AVIScanState {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate = 0; // from a video stream header, reduced
    std::uint32_t scale = 0;
    std::uint32_t microsecondsPerFrame = 0; // from the main header
    std::vector<FrameCandidate> candidates;
    bool resynchronised = false;

    bool hasRate() const { return (rate != 0 && scale != 0) || microsecondsPerFrame != 0; }
    bool hasSize() const { return width != 0 && height != 0; }
};

} // namespace reelmend
