// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_report_format.h"

#include "cli/report_format.h"

#include <vector>

namespace reelmend {

std::string shareSuccessLine(const std::filesystem::path& input, const ShareResult& result) {
    // TRANSLATORS: The line for a shared file: the file given, then the MP4 made of it, its
    // width and height in pixels, its frames (the held ones among them) and running time.
    Text line = trn("{input} -> {output}: {width}x{height}, {count} frame, {seconds} sec",
                    "{input} -> {output}: {width}x{height}, {count} frames, {seconds} sec",
                    result.frameCount);
    line.arg("input", input.string())
        .arg("output", result.outputURL.string())
        .arg("width", result.width)
        .arg("height", result.height)
        .arg("seconds", Decimal{result.duration, 2});
    std::vector<Text> notes;
    if (result.skippedFrames > 0)
        notes.push_back(trn("{count} frame that did not decode skipped",
                            "{count} frames that did not decode skipped", result.skippedFrames));
    return withNotes(line, notes);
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
