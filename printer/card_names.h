// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reelmend {

// A name from the card is outside input: it becomes part of a local path only when it is one
// plain name. Refused: empty, "/" anywhere, "..", control characters, a leading "-" (it would
// read as an option to the next program) or "." (a hidden file, where our partial downloads
// live).
bool isSafeCardName(std::string_view name);

// What a file on the card holds: a timelapse to repair, one to fetch as it is, or something else.
enum class TimelapseKind { avi, mp4, none };
TimelapseKind timelapseKind(std::string_view name);

// The date and time in a printer's timelapse name: "2026-12-17_10-00-00" for
// "video_2026-12-17_10-00-00.avi"; nothing for any other name.
std::optional<std::string> timelapseTimeInName(std::string_view name);

// A job name as a file name may hold it: no "/", no control characters, no leading "." or "-",
// blanks at either end removed, cut between two UTF-8 characters to at most 120 bytes. Bytes
// that are not UTF-8 are dropped. Empty when nothing is left.
std::string cleanJobName(std::string_view jobName);

// The local name of a timelapse named after its print: "Benchy_PLA_2026-12-17_10-00-00.avi" for
// "video_2026-12-17_10-00-00.avi" and job "Benchy_PLA"; "Benchy_PLA_clip.avi" for "clip.avi".
// The card's name when the job name cleans to nothing.
std::string nameAfterJob(std::string_view cardName, std::string_view jobName);

// The thumbnails the printer keeps for a timelapse in timelapse/thumbnail/: "NAME.jpg" and
// "NAME_mini.jpg" for "NAME.avi".
std::string thumbnailName(std::string_view cardName, bool mini);

} // namespace reelmend
