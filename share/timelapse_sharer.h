// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "share/share_options.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace reelmend {

struct ShareResult {
    std::filesystem::path inputURL;
    std::filesystem::path outputURL; // where the MP4 really is
    int width = 0;
    int height = 0;
    std::int64_t frameCount = 0;    // pictures in the MP4, the held ones included
    std::int64_t heldFrames = 0;    // repeats of the last picture at the end
    std::int64_t skippedFrames = 0; // frames chosen for the share that did not decode
    double duration = 0;            // seconds
};

// Makes a small H.264 MP4 that phones and web sites take, from a timelapse AVI (its frames
// found by the engine's walk, nothing written meanwhile) or from a repaired movie (its sample
// table): the frames the options choose, decoded, scaled, converted to BT.709 and encoded. Holds
// no state, so it can be created freely and used from any thread (one share per call); the
// input is only ever read. FFmpeg's libraries report what they see through av_log, which the
// program decides about (the command-line tool silences it).
class TimelapseSharer {
public:
    // Writes the MP4 at outputURL, or under the name freeShareURL gives beside the input. The
    // file takes the next free numbered name should outputURL be taken meanwhile; the result
    // says which. progress is called with i / n after each of the n output frames (the last
    // once the file is in place); isCancelled is polled between chunks while an AVI is walked,
    // before each frame and while the encoder drains.
    // Throws ShareException or std::system_error; nothing is left on disk after a throw.
    ShareResult share(const std::filesystem::path& inputURL, const ShareOptions& options = {},
                      const std::optional<std::filesystem::path>& outputURL = std::nullopt,
                      const ProgressCallback& progress = {},
                      const CancellationTest& isCancelled = {}) const;
};

} // namespace reelmend
