// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the engine's own files share; callers outside the engine have no use for them.
#pragma once

#include "file_io.h"
#include "video_repair_error.h"

#include <array>
#include <cstdint>

namespace reelmend {

[[noreturn]] inline void fail(VideoRepairError error) {
    throw VideoRepairException(error);
}

// True when the two bytes at offset are first and second; false too when the file ends first.
inline bool hasBytesAt(int fd, std::uint64_t offset, std::uint8_t first, std::uint8_t second) {
    std::array<std::uint8_t, 2> bytes{};
    return readAt(fd, offset, bytes) == 2 && bytes[0] == first && bytes[1] == second;
}

} // namespace reelmend
