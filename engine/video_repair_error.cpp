// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_repair_error.h"

#include "engine/translatable.h"

#include <array>
#include <cstddef>

namespace reelmend {
namespace {

// Indexed by the enumeration's order; the static_assert below keeps the two in step.
constexpr std::array<const char*, 9> kMessages = {
    REELMEND_TRANSLATABLE("VideoRepairError", "The AVI file could not be opened."),
    REELMEND_TRANSLATABLE("VideoRepairError", "This file is not a supported AVI video."),
    REELMEND_TRANSLATABLE("VideoRepairError", "The AVI does not contain Motion JPEG video."),
    REELMEND_TRANSLATABLE("VideoRepairError", "No recoverable Motion JPEG frames were found."),
    REELMEND_TRANSLATABLE("VideoRepairError", "The video width or height is missing or invalid."),
    REELMEND_TRANSLATABLE("VideoRepairError", "The video frame rate is missing or invalid."),
    REELMEND_TRANSLATABLE(
        "VideoRepairError",
        "The AVI appears to be truncated before a complete frame could be recovered."),
    REELMEND_TRANSLATABLE("VideoRepairError", "The repaired MOV file could not be created."),
    REELMEND_TRANSLATABLE("VideoRepairError", "The repair was cancelled."),
};
// Only the count is compared: cancelled has value 8, and 8 + 1 equals the nine messages. A new
// enumerator before it without a message stops the build, but messages in the wrong order, or an
// enumerator added after cancelled, would still compile.
static_assert(static_cast<std::size_t>(VideoRepairError::cancelled) + 1 == kMessages.size());

} // namespace

// The index is not checked, so error must be one of the named enumerators. The view refers to a
// string literal and never expires.
std::string_view message(VideoRepairError error) noexcept {
    return kMessages[static_cast<std::size_t>(error)];
}

// Reads the table directly because what() needs a null-terminated string, which a string_view does
// not promise.
const char* VideoRepairException::what() const noexcept {
    return kMessages[static_cast<std::size_t>(error_)];
}

} // namespace reelmend
