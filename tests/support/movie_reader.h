// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/bytes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reelmend::test {

// What libavformat reads back from a media file's first video stream.
struct VideoStreamContents {
    std::string formatName;
    std::string codecName;
    int width = 0;
    int height = 0;
    int timeBaseNumerator = 0;
    int timeBaseDenominator = 0;
    double durationSeconds = 0; // the stream's duration
    int streamCount = 0;        // of every kind, in the file
    int profile = 0;            // the codec's profile number (FF_PROFILE_*)
    std::string pixelFormat;    // "yuv420p"
    std::string colorRange;     // "tv" (limited) or "pc" (full)
    std::string colorSpace;     // the matrix: "bt709", "bt470bg", ...
    std::string colorPrimaries;
    std::string colorTransfer;
    std::string title;          // the file's title, as players show it
    std::vector<Bytes> packets; // in read order
    std::vector<std::int64_t> timestamps;
};

// Throws std::runtime_error when the file cannot be opened or has no video stream.
VideoStreamContents readVideoStream(const std::filesystem::path& file);

} // namespace reelmend::test
