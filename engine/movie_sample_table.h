// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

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

} // namespace reelmend
