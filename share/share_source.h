// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace reelmend {

// The frames a share is made from: where each JPEG lies in the input, and their rate.
struct ShareSource {
    std::vector<AVIFrame> frames; // in playing order
    FrameRate rate;               // zero terms when the source gives none
    // Frame chunks the AVI walk passed over because they held no whole JPEG.
    std::int64_t skippedFrames = 0;
    bool isMovie = false;
};

// Reads the frames of a QuickTime movie (a repaired one, or any Motion JPEG movie) from its
// sample table, or of anything else through the engine's AVI walk, which also mends a damaged
// start; nothing is written. A file is taken for a movie when its first atom is one a movie
// starts with. Throws ShareException (cannotOpenInput, unsupportedInput, unsupportedVideo,
// noDecodableFrames for a source without frames, cancelled) or std::system_error when a read
// fails.
ShareSource readShareSource(const std::filesystem::path& inputURL,
                            const CancellationTest& isCancelled = {});

} // namespace reelmend
