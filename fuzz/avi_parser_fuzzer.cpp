// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the AVI parser as a file. The parser may refuse the file with a
// VideoRepairException; anything else (a crash, a sanitizer report, another exception, a hang)
// is a finding.
#include "engine/avi_parser.h"
#include "engine/video_repair_error.h"
#include "fuzz/memory_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = memoryFileHolding(data, size);
    try {
        const reelmend::AVIVideoInfo info = reelmend::AVIParser().parse(path);
        if (info.width == 0 || info.height == 0 || info.rate == 0 || info.scale == 0 ||
            info.frames.empty())
            std::abort();
        // Every frame is a whole JPEG inside the file, and frames never overlap.
        std::uint64_t previousEnd = 0;
        for (const reelmend::AVIFrame& frame : info.frames) {
            const std::uint64_t end = frame.offset + frame.size;
            if (frame.size < 4 || end > size || frame.offset < previousEnd) std::abort();
            if (data[frame.offset] != 0xFF || data[frame.offset + 1] != 0xD8 ||
                data[end - 2] != 0xFF || data[end - 1] != 0xD9)
                std::abort();
            previousEnd = end;
        }
        if (info.skippedFrames < 0) std::abort();
    } catch (const reelmend::VideoRepairException&) {
    }
    return 0;
}
