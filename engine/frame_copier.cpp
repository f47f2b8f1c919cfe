// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_copier.h"

#include "file_io.h"
#include "internal_helpers.h"

namespace reelmend {
namespace {

// Reads a run of neighbouring frames in one go, checks each one's markers and writes the run only
// when all pass, leaving out the bytes between frames.
bool holdsWholeJPEG(std::span<const std::uint8_t> frame) {
    return frame.size() >= 4 && frame[0] == 0xFF && frame[1] == 0xD8 &&
           frame[frame.size() - 2] == 0xFF && frame[frame.size() - 1] == 0xD9;
}

} // namespace

std::size_t FrameCopier::copyRun(std::span<const AVIFrame> frames) {
    if (frames.empty()) return 0;
    const std::uint64_t start = frames.front().offset;
    std::uint64_t end = start + frames.front().size;
    std::size_t count = 1;
    for (; count < frames.size(); ++count) {
        const AVIFrame& next = frames[count];
        // Gaps count towards the limit: with start 1000, a frame may end at 1049576 but no later.
        // Overlapping or backward offsets also end the run, so end never moves back.
        if (next.offset < end || next.offset + next.size - start > kRunBytes) break;
        end = next.offset + next.size;
    }

    const auto length = static_cast<std::size_t>(end - start);
    if (buffer_.size() < length) buffer_.resize(length);
    if (readAt(from_, start, std::span(buffer_).first(length)) != length)
        fail(VideoRepairError::truncatedFile);
    // The pieces point into buffer_, so its resize has to come before they are filled in.
    pieces_.clear();
    for (const AVIFrame& frame : frames.first(count)) {
        const std::span<std::uint8_t> bytes =
            std::span(buffer_).subspan(static_cast<std::size_t>(frame.offset - start), frame.size);
        if (!holdsWholeJPEG(bytes)) fail(VideoRepairError::truncatedFile);
        pieces_.push_back({bytes.data(), bytes.size()});
    }
    writeAllGathered(to_, pieces_);
    return count;
}

} // namespace reelmend
