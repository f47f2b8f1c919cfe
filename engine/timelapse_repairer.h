// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "avi_parser.h"
#include "engine_types.h"
#include "output_name.h"
#include "quicktime_mjpeg_writer.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace reelmend {

// Turns one damaged timelapse AVI into one new, fully indexed QuickTime movie. Holds no state,
// so it can be created freely and used from any thread; the AVI is only ever read.
class TimelapseRepairer {
public:
    // Writes the movie at outputURL, or beside the AVI under the name freeMovieURL gives. A
    // frameRate, when given, replaces the AVI's own: the frames are only retimed (one with a
    // zero term fails with invalidFrameRate). A title, when given, is kept in the movie.
    // Throws VideoRepairException or std::system_error; nothing is left on disk after a throw.
    RepairResult repair(const std::filesystem::path& inputURL,
                        const std::optional<std::filesystem::path>& outputURL = std::nullopt,
                        const ProgressCallback& progress = {},
                        const CancellationTest& isCancelled = {},
                        const FramesFoundCallback& framesFound = {},
                        const std::optional<FrameRate>& frameRate = std::nullopt,
                        std::string_view title = {}) const;

    // Forwarders to the movie-name rule of output_name.h, for callers written before it.
    static std::filesystem::path
    outputURL(const std::filesystem::path& inputURL,
              const std::optional<std::filesystem::path>& outputFolder = std::nullopt) {
        return freeMovieURL(inputURL, outputFolder);
    }
    using OutputNameKind = MovieNameKind;
    static OutputNameKind outputNameKind(std::string_view fileName, std::string_view aviStem) {
        return movieNameKind(fileName, aviStem);
    }

    AVIParser parser;
    QuickTimeMJPEGWriter writer;
};

// Playing time in seconds of frameCount frames of scale / rate seconds each; 0 without a rate.
double movieDuration(std::int64_t frameCount, std::uint32_t rate, std::uint32_t scale);

} // namespace reelmend
