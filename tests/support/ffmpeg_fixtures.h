// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace reelmend::test {

// Runs a program with arguments (no shell) and returns its exit status, or -1 when it could
// not be started or was killed. Its output goes to /dev/null unless captureTo is given.
int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& captureTo = {});

struct MJPEGClip {
    int width = 160;
    int height = 120;
    int framesPerSecond = 10;
    int frameCount = 30;
    bool withAudio = false; // interleave a PCM audio stream
};

// Makes a real, indexed Motion JPEG AVI with the ffmpeg program.
void makeMJPEGAVI(const std::filesystem::path& avi, const MJPEGClip& clip);

// True when ffmpeg decodes every frame of the movie without a single error message.
bool ffmpegDecodesCleanly(const std::filesystem::path& movie);

} // namespace reelmend::test
