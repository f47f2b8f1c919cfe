// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/translatable.h"

#include <exception>
#include <string>
#include <string_view>

namespace reelmend {

// The user-facing failures of a share. Their messages are shown as they stand.
enum class ShareError {
    cannotOpenInput,
    unsupportedInput,
    unsupportedVideo,
    noDecodableFrames,
    invalidOptions,
    encoderUnavailable,
    encodingFailed,
    cannotCreateOutput,
    cancelled,
};

std::string_view message(ShareError error) noexcept;

// The one exception type that carries a ShareError; what() is the message. A failure that
// FFmpeg's libraries reported also keeps their error code and its text, for a caller that
// shows more than the message.
class ShareException : public std::exception {
public:
    explicit ShareException(ShareError error, int libavError = 0);

    ShareError error() const noexcept { return error_; }
    const char* what() const noexcept override;
    // The negative AVERROR code, or 0 when FFmpeg reported nothing.
    int libavError() const noexcept { return libavError_; }
    // What FFmpeg says about libavError (av_strerror); empty without one.
    const std::string& libavMessage() const noexcept { return libavMessage_; }
    // The message, followed by FFmpeg's text in parentheses when there is one:
    // "The video could not be encoded. (Cannot allocate memory)".
    std::string fullMessage() const;

private:
    ShareError error_;
    int libavError_;
    std::string libavMessage_;
};

// Throws ShareException(error, result) when a libav call returned a negative result.
void checkLibav(int result, ShareError error);

// What a caller says when a share ran out of memory (std::bad_alloc), which is no fault of the
// file.
inline constexpr char kShareOutOfMemoryMessage[] =
    REELMEND_TRANSLATABLE("ShareError", "Not enough memory to share this file.");

} // namespace reelmend
