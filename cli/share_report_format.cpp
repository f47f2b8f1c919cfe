// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_report_format.h"

#include "cli/report_format.h"

#include <array>
#include <cstdio>

namespace reelmend {

std::string shareSuccessLine(const std::filesystem::path& input, const ShareResult& result) {
    std::array<char, 64> numbers{};
    std::snprintf(numbers.data(), numbers.size(), "%dx%d, %lld %s, %.2f sec", result.width,
                  result.height, static_cast<long long>(result.frameCount),
                  result.frameCount == 1 ? "frame" : "frames", result.duration);
    std::string line = input.string() + " -> " + result.outputURL.string() + ": " + numbers.data();
    if (result.skippedFrames > 0)
        line.append(" (")
            .append(std::to_string(result.skippedFrames))
            .append(result.skippedFrames == 1 ? " frame that did not decode skipped)"
                                              : " frames that did not decode skipped)");
    return line;
}

std::string shareSuccessJSON(const std::filesystem::path& input, const ShareResult& result) {
    std::string json = "{";
    json.append(jsonNameFields("input", input.string()))
        .append(",")
        .append(jsonNameFields("output", result.outputURL.string()))
        .append(",\"width\":")
        .append(std::to_string(result.width))
        .append(",\"height\":")
        .append(std::to_string(result.height))
        .append(",\"frameCount\":")
        .append(std::to_string(result.frameCount))
        .append(",\"heldFrames\":")
        .append(std::to_string(result.heldFrames))
        .append(",\"skippedFrames\":")
        .append(std::to_string(result.skippedFrames))
        .append(",\"duration\":")
        .append(jsonNumber(result.duration))
        .append("}");
    return json;
}

} // namespace reelmend
