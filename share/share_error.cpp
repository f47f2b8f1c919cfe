// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_error.h"

extern "C" {
#include <libavutil/error.h>
}

#include "engine/translatable.h"

#include <array>
#include <cstddef>

namespace reelmend {
namespace {

// Indexed by the enumeration's order; the static_assert below keeps the two in step.
constexpr std::array<const char*, 9> kMessages = {
    REELMEND_TRANSLATABLE("ShareError", "The video file could not be opened."),
    REELMEND_TRANSLATABLE("ShareError",
                          "This file is neither a timelapse AVI nor a QuickTime movie."),
    REELMEND_TRANSLATABLE("ShareError", "The video is not Motion JPEG."),
    REELMEND_TRANSLATABLE("ShareError", "No frame of the video could be decoded."),
    REELMEND_TRANSLATABLE("ShareError", "The share's length, hold or size is out of range."),
    REELMEND_TRANSLATABLE("ShareError",
                          "This system's FFmpeg cannot encode H.264 (libx264 is missing)."),
    REELMEND_TRANSLATABLE("ShareError", "The video could not be encoded."),
    REELMEND_TRANSLATABLE("ShareError", "The MP4 file could not be created."),
    REELMEND_TRANSLATABLE("ShareError", "The share was cancelled."),
};
// With cancelled at 8 this expects nine messages. It checks the count alone, so a new error needs
// its message at the matching place.
static_assert(static_cast<std::size_t>(ShareError::cancelled) + 1 == kMessages.size());

std::string libavText(int code) {
    // Codes from 0 up are no libav errors and give an empty text, which fullMessage takes as
    // nothing to add.
    if (code >= 0) return {};
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    // A code FFmpeg has no description for is shown by its number instead.
    if (av_strerror(code, text.data(), text.size()) < 0) return "error " + std::to_string(code);
    return text.data();
}

} // namespace

std::string_view message(ShareError error) noexcept {
    return kMessages[static_cast<std::size_t>(error)];
}

// The libav text is built here once, so what can stay noexcept and return a pointer that outlives
// the exception.
ShareException::ShareException(ShareError error, int libavError)
    : error_(error)
    , libavError_(libavError < 0 ? libavError : 0)
    , libavMessage_(libavText(libavError)) {}

const char* ShareException::what() const noexcept {
    return kMessages[static_cast<std::size_t>(error_)];
}

std::string ShareException::fullMessage() const {
    std::string text = what();
    // An AVERROR(ENOMEM) while encoding reads like "The video could not be encoded. (Cannot
    // allocate memory)".
    if (!libavMessage_.empty()) text.append(" (").append(libavMessage_).append(")");
    return text;
}

void checkLibav(int result, ShareError error) {
    // Only negative results are failures; positive ones, such as the row count from sws_scale,
    // pass.
    if (result < 0) throw ShareException(error, result);
}

} // namespace reelmend
