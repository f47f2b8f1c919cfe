// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace reelmend::test {

struct MJPEGAVIShape {
    std::uint32_t frameCount = 3;
    std::uint32_t frameSize = 64; // JPEG bytes per frame (at least 25); odd sizes get a pad byte
    std::uint32_t rate = 10;      // frames per second are rate / scale
    std::uint32_t scale = 1;
    std::uint32_t width = 320;
    std::uint32_t height = 240;
};

// Writes the smallest AVI the engine accepts: the headers it reads and one '00dc' chunk per
// frame, each starting FF D8 and ending FF D9, with no index.
void writeMJPEGAVI(const std::filesystem::path& path, const MJPEGAVIShape& shape = {});

} // namespace reelmend::test
