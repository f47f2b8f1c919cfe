// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine_types.h"

#include <cstdint>
#include <filesystem>

namespace reelmend {

// Finds the whole JPEG frames of a Motion JPEG AVI by walking its RIFF chunk tree. Indexes are
// never read, because the files this is made for have none or a wrong one. Damage does not stop
// it (see ChunkWalker): every frame whose chunk header and bytes are intact is found, and a file
// whose start was lost is still an AVI when a whole frame chunk lies in its first 16 MiB.
class AVIParser {
public:
    // Throws VideoRepairException (cancelled when isCancelled answers true between two chunks),
    // or std::system_error when a seek or read fails.
    AVIVideoInfo parse(const std::filesystem::path& inputURL,
                       const CancellationTest& isCancelled = {}) const;
};

struct JPEGDimensions {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Reads the width and height from the first start-of-frame marker of the JPEG at offset
// (looking at most 1 MiB into it). Throws invalidDimensions when there is none.
JPEGDimensions jpegDimensions(int fd, std::uint64_t offset, std::uint32_t size);

} // namespace reelmend
