#pragma once

#include "engine_types.h"

#include <filesystem>

namespace reelmend {

// Copies the frames of an AVI, byte for byte, into a new QuickTime movie with a full sample
// table. The movie is written as "<output>.partial" and moved to the output name only once it
// is complete and flushed; no failure leaves either file behind.
class QuickTimeMJPEGWriter {
public:
    // Throws VideoRepairException, or std::system_error for a failing read, write or flush.
    void write(const std::filesystem::path& inputURL, const std::filesystem::path& outputURL,
               const AVIVideoInfo& info, const ProgressCallback& progress = {},
               const CancellationTest& isCancelled = {}) const;
};

// The name the movie has while it is being written.
std::filesystem::path partialURL(const std::filesystem::path& outputURL);

} // namespace reelmend
