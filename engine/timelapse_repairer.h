// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "avi_parser.h"
#include "engine_types.h"
#include "quicktime_mjpeg_writer.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace reelmend {

// Turns one damaged timelapse AVI into one new, fully indexed QuickTime movie. Holds no state,
// so it can be created freely and used from any thread; the AVI is only ever read.
class TimelapseRepairer {
public:
    // Writes the movie at outputURL, or beside the AVI under the name outputURL() gives.
    // Throws VideoRepairException or std::system_error; nothing is left on disk after a throw.
    RepairResult repair(const std::filesystem::path& inputURL,
                        const std::optional<std::filesystem::path>& outputURL = std::nullopt,
                        const ProgressCallback& progress = {},
                        const CancellationTest& isCancelled = {},
                        const FramesFoundCallback& framesFound = {}) const;

    // "<name>_fixed.mov" in the output folder (or the AVI's folder), or "<name>_fixed_<n>.mov"
    // with the first n from 2 up whose name is free.
    static std::filesystem::path
    outputURL(const std::filesystem::path& inputURL,
              const std::optional<std::filesystem::path>& outputFolder = std::nullopt);

    // The inverse of outputURL's naming: which of its names fileName is for an AVI whose name
    // without extension is aviStem. Numbered names accept any whole number a signed 64-bit
    // parser takes ("_fixed_2", "_fixed_+10", "_fixed_-007") and "mov" in any letter case.
    enum class OutputNameKind { none, plain, numbered };
    static OutputNameKind outputNameKind(std::string_view fileName, std::string_view aviStem);

    AVIParser parser;
    QuickTimeMJPEGWriter writer;
};

// Playing time in seconds of frameCount frames of scale / rate seconds each; 0 without a rate.
double movieDuration(std::int64_t frameCount, std::uint32_t rate, std::uint32_t scale);

} // namespace reelmend
