// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace reelmend::test {

// One picture as it shows on screen: 8-bit RGB, row after row.
struct RGBPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Every picture of a file's first video stream, decoded by libavcodec and converted to RGB at
// width × height (the stream's own size when 0), through the matrix and range the stream is
// tagged with; an untagged stream is taken for JPEG's full-range BT.601. Throws
// std::runtime_error when the file cannot be read.
std::vector<RGBPicture> decodeVideo(const std::filesystem::path& file, int width = 0,
                                    int height = 0);

// Peak signal-to-noise ratio of b against a, in decibels (infinity when they are equal).
double psnr(const RGBPicture& a, const RGBPicture& b);

} // namespace reelmend::test
