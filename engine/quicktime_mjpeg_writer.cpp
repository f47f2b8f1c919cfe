// SPDX-License-Identifier: GPL-3.0-or-later
#include "quicktime_mjpeg_writer.h"

#include "file_io.h"
#include "frame_copier.h"
#include "internal_helpers.h"
#include "movie_atoms.h"
#include "partial_movie_file.h"

#include <fcntl.h>
#include <numeric>
#include <span>

namespace reelmend {

std::filesystem::path QuickTimeMJPEGWriter::write(const std::filesystem::path& inputURL,
                                                  const std::filesystem::path& outputURL,
                                                  const AVIVideoInfo& info,
                                                  const ProgressCallback& progress,
                                                  const CancellationTest& isCancelled,
                                                  std::string_view title) const {
    const FileDescriptor input = openRegularFileForReading(inputURL);
    if (!input.isOpen()) fail(VideoRepairError::cannotOpenInput);
    // The frames are read front to back; a larger read-ahead keeps the copy from waiting.
    ::posix_fadvise(input.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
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
    // The frames follow the mdat header back to back, each where the one before it ends.
    std::uint64_t offset = kFirstFrameOffset;
    FrameCopier copier(input.get(), out);
    for (std::size_t i = 0; i < count;) {
        if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
        const std::size_t copied = copier.copyRun(std::span(info.frames).subspan(i));
        for (const std::size_t end = i + copied; i < end; ++i) {
            offsets.push_back(offset);
            sizes.push_back(info.frames[i].size);
            offset += info.frames[i].size;
            if (progress) progress(static_cast<double>(i + 1) / static_cast<double>(count));
        }
        partial.startWriteback(offset);
    }

    writeAll(out, makeMovieAtom(info.width, info.height, info.rate, info.scale, sizes, offsets,
                                title.substr(0, kMaxMovieTitleSize)));
    partial.flushAndClose();
    // A cancellation that came during the index write and flush still leaves nothing behind.
    if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
    const std::optional<std::filesystem::path> written = partial.moveIntoPlace();
    if (!written) fail(VideoRepairError::cannotCreateOutput);
    return *written;
}

} // namespace reelmend
