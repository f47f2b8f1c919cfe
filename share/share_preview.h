// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "share/share_options.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace reelmend {

// What a share is made from, as far as its length and size go.
struct ShareSourceFacts {
    std::size_t frames = 0;
    FrameRate rate;
    int width = 0;
    int height = 0;
};

// What a share with given options will be, before it is made.
struct SharePreview {
    double seconds = 0;           // the hold included
    std::size_t sourceFrames = 0; // taken from
    int lines = 0;                // the picture's height
};

// Reads the source's frames and the first one's size; nothing when the source cannot be shared
// (the share itself then says why).
std::optional<ShareSourceFacts> readShareSourceFacts(const std::filesystem::path& source);

SharePreview previewShare(const ShareSourceFacts& facts, const ShareOptions& options);

} // namespace reelmend
