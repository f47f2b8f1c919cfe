// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_repair_error.h"

#include <array>
#include <cstddef>

namespace reelmend {
namespace {

// Indexed by the enumeration's order; the static_assert below keeps the two in step.
constexpr std::array<const char*, 9> kMessages = {
    "The AVI file could not be opened.",
    "This file is not a supported AVI video.",
    "The AVI does not contain Motion JPEG video.",
    "No recoverable Motion JPEG frames were found.",
    "The video width or height is missing or invalid.",
    "The video frame rate is missing or invalid.",
    "The AVI appears to be truncated before a complete frame could be recovered.",
    "The repaired MOV file could not be created.",
    "The repair was cancelled.",
};
static_assert(static_cast<std::size_t>(VideoRepairError::cancelled) + 1 == kMessages.size());

} // namespace

std::string_view message(VideoRepairError error) noexcept {
    return kMessages[static_cast<std::size_t>(error)];
}

const char* VideoRepairException::what() const noexcept {
    return kMessages[static_cast<std::size_t>(error_)];
}

} // namespace reelmend
