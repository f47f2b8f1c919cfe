// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "four_cc.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace reelmend {

// Where one sample's bytes lie in a movie file.
struct MovieSample {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;

    friend bool operator==(const MovieSample&, const MovieSample&) = default;
};

// The last sample of the first video track of a QuickTime movie, found through its sample
// table (sizes, chunk offsets, samples per chunk) without reading the media data. Nothing when
// the file cannot be opened or read, or holds no such sample whose bytes lie inside the file.
std::optional<MovieSample> lastVideoSample(const std::filesystem::path& movieURL) noexcept;

// The frames of the first video track of a QuickTime movie, as its sample table gives them.
struct MovieVideoTrack {
    FourCC format;                    // of the first sample description: "jpeg" for Motion JPEG
    std::uint32_t timeScale = 0;      // media time units per second
    std::uint32_t sampleDuration = 0; // of the first samples, in those units; 0 when not given
    std::vector<MovieSample> samples; // in decoding order
};

// Every sample of the first video track, in decoding order, up to the first one whose bytes do
// not lie inside the file (a movie cut short keeps the samples before the cut); samples of no
// bytes are left out. Nothing when the file cannot be opened or read, or holds no video track
// with a readable sample table.
std::optional<MovieVideoTrack> videoTrackSamples(const std::filesystem::path& movieURL) noexcept;

} // namespace reelmend
