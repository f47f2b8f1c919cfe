// SPDX-License-Identifier: GPL-3.0-or-later
#include "timelapse_repairer.h"

#include "video_repair_error.h"

namespace reelmend {

// Runs one repair from AVI to finished movie and works out the playing time. The parser's info
// goes first to framesFound and then to the writer, and the result combines it with the path the
// writer returns. The duration uses the same rate and scale as the movie: 250 frames at rate 25
// and scale 1 last 10 seconds.
double movieDuration(std::int64_t frameCount, std::uint32_t rate, std::uint32_t scale) {
    if (rate == 0) return 0;
    return static_cast<double>(scale) * static_cast<double>(frameCount) / static_cast<double>(rate);
}

RepairResult TimelapseRepairer::repair(const std::filesystem::path& inputURL,
                                       const std::optional<std::filesystem::path>& outputURL,
                                       const ProgressCallback& progress,
                                       const CancellationTest& isCancelled,
                                       const FramesFoundCallback& framesFound,
                                       const std::optional<FrameRate>& frameRate,
                                       std::string_view title) const {
    // Checked before parsing, so an unusable rate fails without reading the AVI.
    if (frameRate && (frameRate->rate == 0 || frameRate->scale == 0))
        throw VideoRepairException(VideoRepairError::invalidFrameRate);
    AVIVideoInfo info = parser.parse(inputURL, isCancelled);
    // Must come before framesFound, so that the callback, the writer and the duration agree on the
    // rate.
    if (frameRate) {
        info.rate = frameRate->rate;
        info.scale = frameRate->scale;
        info.frameRateAssumed = false;
    }
    if (framesFound) framesFound(info);
    const std::filesystem::path destination = outputURL ? *outputURL : freeMovieURL(inputURL);
    const std::filesystem::path written =
        writer.write(inputURL, destination, info, progress, isCancelled, title);
    const auto frameCount = static_cast<std::int64_t>(info.frames.size());
    RepairResult result;
    result.inputURL = inputURL;
    // The writer may have settled on another name than destination, so its answer is reported.
    result.outputURL = written;
    result.frameCount = frameCount;
    result.duration = movieDuration(frameCount, info.rate, info.scale);
    result.skippedFrames = info.skippedFrames;
    result.resynchronised = info.resynchronised;
    result.frameRateAssumed = info.frameRateAssumed;
    return result;
}

} // namespace reelmend
