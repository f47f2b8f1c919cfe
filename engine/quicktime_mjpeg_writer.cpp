// SPDX-License-Identifier: GPL-3.0-or-later
#include "quicktime_mjpeg_writer.h"

#include "file_io.h"
#include "frame_copier.h"
#include "internal_helpers.h"
#include "movie_atoms.h"
#include "partial_movie_file.h"

#include <numeric>
#include <system_error>

namespace reelmend {
namespace {

// The copy itself still starts with the start-of-image marker and ends with the end-of-image
// marker, as the frame was chosen by. It does not when the AVI changed since it was parsed.
bool copiedWholeJPEG(int movie, std::uint64_t offset, std::uint32_t size) {
    return size >= 4 && hasBytesAt(movie, offset, 0xFF, 0xD8) &&
           hasBytesAt(movie, offset + size - 2, 0xFF, 0xD9);
}

} // namespace

std::filesystem::path QuickTimeMJPEGWriter::write(const std::filesystem::path& inputURL,
                                                  const std::filesystem::path& outputURL,
                                                  const AVIVideoInfo& info,
                                                  const ProgressCallback& progress,
                                                  const CancellationTest& isCancelled) const {
    const FileDescriptor input = openRegularFileForReading(inputURL);
    if (!input.isOpen()) fail(VideoRepairError::cannotOpenInput);
    // Sample counts and the moov size are 32-bit fields; refuse before anything is created.
    if (info.frames.size() > kMaxMovieFrameCount) fail(VideoRepairError::cannotCreateOutput);

    // The movie and its temporary file never take the place of the AVI itself.
    PartialMovieFile partial(outputURL, identityOf(input.get()), moveMethod);
    if (!partial.create()) fail(VideoRepairError::cannotCreateOutput);
    const int out = partial.fd();

    const std::uint64_t frameBytes =
        std::accumulate(info.frames.begin(), info.frames.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const AVIFrame& frame) { return sum + frame.size; });
    writeAll(out, makeFileTypeAtom());
    writeAll(out, makeMediaDataHeader(frameBytes));

    const std::size_t count = info.frames.size();
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint32_t> sizes;
    offsets.reserve(count);
    sizes.reserve(count);
    FrameCopier copier;
    for (std::size_t i = 0; i < count; ++i) {
        if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
        const AVIFrame& frame = info.frames[i];
        const std::uint64_t offset = currentOffset(out);
        if (copier.copy(input.get(), frame.offset, frame.size, out) != frame.size ||
            !copiedWholeJPEG(out, offset, frame.size))
            fail(VideoRepairError::truncatedFile);
        offsets.push_back(offset);
        sizes.push_back(frame.size);
        partial.startWriteback(offset + frame.size);
        if (progress) progress(static_cast<double>(i + 1) / static_cast<double>(count));
    }

    writeAll(out, makeMovieAtom(info.width, info.height, info.rate, info.scale, sizes, offsets));
    partial.flushAndClose();
    // A cancellation that came during the index write and flush still leaves nothing behind.
    if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
    const std::optional<std::filesystem::path> written = partial.moveIntoPlace();
    if (!written) fail(VideoRepairError::cannotCreateOutput);
    return *written;
}

} // namespace reelmend
