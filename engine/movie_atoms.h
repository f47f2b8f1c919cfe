// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace reelmend {

constexpr std::uint64_t kFileTypeAtomSize = 20;
constexpr std::uint64_t kMediaDataHeaderSize = 16; // 64-bit ("large size") form
constexpr std::uint64_t kFirstFrameOffset = kFileTypeAtomSize + kMediaDataHeaderSize;

// Size of the moov atom for a movie of frameCount frames, without a title.
constexpr std::uint64_t movieAtomSize(std::uint64_t frameCount) {
    return 563 + 12 * frameCount;
}

// The most frames a movie can hold: sample counts and the moov size are 32-bit fields.
constexpr std::uint64_t kMaxMovieFrameCount = (UINT32_MAX - 563) / 12;
static_assert(movieAtomSize(kMaxMovieFrameCount) <= UINT32_MAX);
static_assert(movieAtomSize(kMaxMovieFrameCount + 1) > UINT32_MAX);

std::array<std::uint8_t, kFileTypeAtomSize> makeFileTypeAtom();
std::array<std::uint8_t, kMediaDataHeaderSize> makeMediaDataHeader(std::uint64_t frameBytes);

// The longest title a movie keeps: its length is a 16-bit field, and titles are short names.
constexpr std::size_t kMaxMovieTitleSize = 1024;

// The whole moov atom of a movie with one Motion JPEG track, one sample and one chunk per frame,
// and with a title (UTF-8, at most kMaxMovieTitleSize bytes) its user data; without one the
// movie has none.
std::vector<std::uint8_t> makeMovieAtom(std::uint32_t width, std::uint32_t height,
                                        std::uint32_t rate, std::uint32_t scale,
                                        std::span<const std::uint32_t> frameSizes,
                                        std::span<const std::uint64_t> frameOffsets,
                                        std::string_view title = {});

} // namespace reelmend
