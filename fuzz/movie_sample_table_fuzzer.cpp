// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the movie sample-table readers as a file; they read any .mov found
// beside an AVI, and any movie given to share. They answer nothing for what they cannot read;
// anything else (a crash, a sanitizer report, a hang, a sample outside the file) is a finding.
#include "engine/movie_sample_table.h"
#include "fuzz/memory_file.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = memoryFileHolding(data, size);
    if (const std::optional<reelmend::MovieSample> sample = reelmend::lastVideoSample(path)) {
        if (sample->size == 0 || sample->offset > size || size - sample->offset < sample->size)
            std::abort();
    }
    // The whole frame list, which the share pipeline reads frames by.
    if (const std::optional<reelmend::MovieVideoTrack> track = reelmend::videoTrackSamples(path)) {
        for (const reelmend::MovieSample& sample : track->samples)
            if (sample.size == 0 || sample.offset > size || size - sample.offset < sample.size)
                std::abort();
    }
    return 0;
}
