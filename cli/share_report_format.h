// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/timelapse_sharer.h"

#include <filesystem>
#include <string>

namespace reelmend {

// What reelmend-share prints for each file made; failures print as reelmend-repair's do
// (failureLine, failureJSON). None of the lines end in a newline.

// "clip.avi -> /v/clip_share.mp4: 1920x1080, 930 frames, 31.00 sec", followed by
// "(2 frames that did not decode skipped)" when frames were left out.
std::string shareSuccessLine(const std::filesystem::path& input, const ShareResult& result);

// {"input":…,"output":…,"width":…,"height":…,"frameCount":…,"heldFrames":…,
//  "skippedFrames":…,"duration":…}, with "inputBytes" and "outputBytes" for names that are not
// UTF-8.
std::string shareSuccessJSON(const std::filesystem::path& input, const ShareResult& result);

} // namespace reelmend
