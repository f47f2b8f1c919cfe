// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/translatable.h"

#include <exception>
#include <string_view>

namespace reelmend {

// The user-facing failures of the repair engine. Their messages are shown as they stand.
enum class VideoRepairError {
    cannotOpenInput,
    notAVI,
    unsupportedVideo,
    noRecoverableFrames,
    invalidDimensions,
    invalidFrameRate,
    truncatedFile,
    cannotCreateOutput,
    cancelled,
};

std::string_view message(VideoRepairError error) noexcept;

// The one exception type that carries a VideoRepairError; what() is the message.
class VideoRepairException : public std::exception {
public:
    explicit VideoRepairException(VideoRepairError error) noexcept
        : error_(error) {}

    VideoRepairError error() const noexcept { return error_; }
    const char* what() const noexcept override;

private:
    VideoRepairError error_;
};

// What a caller says when a repair ran out of memory (std::bad_alloc), which is no fault of the
// file.
inline constexpr char kOutOfMemoryMessage[] =
    REELMEND_TRANSLATABLE("VideoRepairError", "Not enough memory to repair this file.");

} // namespace reelmend
