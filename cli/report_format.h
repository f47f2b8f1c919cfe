// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"
#include "engine/engine_types.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace reelmend {

// What the tool prints for each file, in the user's language (the JSON stays English). None of
// the lines end in a newline.

// "clip.avi -> /v/clip_fixed.mov: 1800 frames, 60.00 sec", followed by notes in parentheses:
// "3 damaged frames skipped" when frames were dropped, or "damaged data skipped" when the
// parser only had to find its way past damaged chunk headers; "frame rate unknown, 24 fps used"
// when the AVI gave no rate. Two notes are parted by "; ".
std::string successLine(const std::filesystem::path& input, const RepairResult& result);
// line, followed by notes in parentheses parted by "; ", when there are notes.
std::string withNotes(const Text& line, std::span<const Text> notes);
// "clip.avi: The AVI file could not be opened."
std::string failureLine(const std::filesystem::path& input, std::string_view message);

// {"input":…,"output":…,"frameCount":…,"duration":…,"skippedFrames":…,"resynchronised":…,
//  "frameRateAssumed":…}
// A name that is not valid UTF-8 is followed by "inputBytes" or "outputBytes": its exact bytes
// in Base64, as "input" and "output" show it with U+FFFD in place of the bad bytes.
std::string successJSON(const std::filesystem::path& input, const RepairResult& result);
// "already repaired: clip.avi -> /v/clip_fixed.mov", for an AVI whose earlier movie is kept
std::string reusedLine(const std::filesystem::path& input, const std::filesystem::path& movie);
// {"input":…,"output":…,"reused":true}
std::string reusedJSON(const std::filesystem::path& input, const std::filesystem::path& movie);
// {"input":…,"error":…}, with "inputBytes" as above
std::string failureJSON(const std::filesystem::path& input, std::string_view message);

// What a run of several files came to.
struct RunTally {
    std::int64_t succeeded = 0;
    std::int64_t failed = 0;
    std::int64_t frames = 0; // in the files made
};
// What became of the files that succeeded.
enum class Work { repair, share };
// "Done: 11 files repaired, 1 failed, 21600 frames in 3.2 s", or "… files shared, …".
std::string summaryLine(const RunTally& tally, double seconds, Work work);

bool isValidUTF8(std::string_view text);
// Standard Base64 with padding.
std::string base64(std::string_view bytes);

// "input":"…" (a JSON member named key), followed by "inputBytes":"<Base64 of its bytes>" when
// the name is not valid UTF-8, so the JSON still names the file exactly.
std::string jsonNameFields(std::string_view key, std::string_view name);

// A quoted JSON string. Bytes that are not valid UTF-8 (file names may hold any) become U+FFFD,
// so the output always parses.
std::string jsonString(std::string_view text);
// The shortest text that reads back as the same double; null when it is not finite.
std::string jsonNumber(double value);

} // namespace reelmend
