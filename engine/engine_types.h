// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace reelmend {

// One recoverable frame: where its JPEG bytes start in the AVI and how many there are.
struct AVIFrame {
    std::uint64_t offset = 0; // first payload byte of the frame chunk
    std::uint32_t size = 0;   // payload bytes, cut back to what the file really holds

    friend bool operator==(const AVIFrame&, const AVIFrame&) = default;
};

// Everything the writer needs besides the file itself.
struct AVIVideoInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate = 0;  // frames per second are rate / scale
    std::uint32_t scale = 0; // one frame lasts scale / rate seconds
    std::vector<AVIFrame> frames;
    // What the parser passed over: frame chunks that held no whole JPEG, and whether the walk
    // had to find its way again past damaged chunk headers.
    std::int64_t skippedFrames = 0;
    bool resynchronised = false;
    // Neither a stream header nor the main header gave a rate: 24 frames per second are used.
    bool frameRateAssumed = false;

    friend bool operator==(const AVIVideoInfo&, const AVIVideoInfo&) = default;
};

// A frame rate as the movie keeps it: rate / scale frames per second, both above 0.
struct FrameRate {
    std::uint32_t rate = 0;
    std::uint32_t scale = 0;

    friend bool operator==(const FrameRate&, const FrameRate&) = default;
};

struct RepairResult {
    std::filesystem::path inputURL;
    std::filesystem::path outputURL;
    std::int64_t frameCount = 0;
    double duration = 0;            // seconds
    std::int64_t skippedFrames = 0; // frame chunks dropped because they held no whole JPEG
    bool resynchronised = false;    // the walk found its way again past damaged chunk headers
    bool frameRateAssumed = false;  // the AVI gave no rate and none was given: 24 fps were used
};

// Called with i / n after the i-th of n frames has been copied.
using ProgressCallback = std::function<void(double)>;
// Called once the AVI's frames are found, before the first of them is copied.
using FramesFoundCallback = std::function<void(const AVIVideoInfo&)>;
// Polled between chunks while the AVI is read and before each frame is copied; answering true
// cancels the repair.
using CancellationTest = std::function<bool()>;

} // namespace reelmend
