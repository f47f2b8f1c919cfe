// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/share_preview.h"

#include "engine/avi_parser.h"
#include "engine/file_io.h"
#include "share/share_plan.h"
#include "share/share_source.h"

#include <exception>

namespace reelmend {

std::optional<ShareSourceFacts> readShareSourceFacts(const std::filesystem::path& source) {
    try {
        const ShareSource read = readShareSource(source);
        // The file is opened again because the source holds only offsets and sizes, not an open
        // descriptor.
        const FileDescriptor file = openRegularFileForReading(source);
        if (read.frames.empty() || !file.isOpen()) return std::nullopt;
        const JPEGDimensions size =
            jpegDimensions(file.get(), read.frames.front().offset, read.frames.front().size);
        return ShareSourceFacts{read.frames.size(), read.rate, static_cast<int>(size.width),
                                static_cast<int>(size.height)};
    } catch (const std::exception&) {
        // Read errors and running out of memory end here too, not only unsuitable files.
        return std::nullopt;
    }
}

SharePreview previewShare(const ShareSourceFacts& facts, const ShareOptions& options) {
    // With the default options, 1000 source frames give 900 kept and 30 held: 930 / 30 = 31
    // seconds. The preview still reports 1000 source frames.
    const SharePlan plan = planShare(facts.frames, facts.rate, options);
    return {plan.duration(), facts.frames,
            shareFrameSize(facts.width, facts.height, options.maxHeight).height};
}

} // namespace reelmend
