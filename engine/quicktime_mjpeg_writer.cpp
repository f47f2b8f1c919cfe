#include "quicktime_mjpeg_writer.h"

#include "file_io.h"
#include "frame_copier.h"
#include "movie_atoms.h"
#include "partial_movie_file.h"
#include "video_repair_error.h"

#include <fcntl.h>
#include <numeric>
#include <system_error>
#include <unistd.h>

namespace reelmend {
namespace {

// Makes the new name itself durable, so a crash right after a repair cannot lose the movie.
void flushFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isOpen()) ::fsync(dir.get()); // best effort: the movie itself is already complete
}

[[noreturn]] void fail(VideoRepairError error) {
    throw VideoRepairException(error);
}

} // namespace

std::filesystem::path partialURL(const std::filesystem::path& outputURL) {
    std::filesystem::path partial = outputURL;
    partial += ".partial";
    return partial;
}

void QuickTimeMJPEGWriter::write(const std::filesystem::path& inputURL,
                                 const std::filesystem::path& outputURL, const AVIVideoInfo& info,
                                 const ProgressCallback& progress,
                                 const CancellationTest& isCancelled) const {
    const FileDescriptor input = openRegularFileForReading(inputURL);
    if (!input.isOpen()) fail(VideoRepairError::cannotOpenInput);
    // Sample counts and the moov size are 32-bit fields; refuse before anything is created.
    if (info.frames.size() > kMaxMovieFrameCount) fail(VideoRepairError::cannotCreateOutput);

    const std::filesystem::path temporaryURL = partialURL(outputURL);
    // Never let the movie or its temporary file take the place of the AVI itself.
    const FileIdentity inputIdentity = identityOf(input.get());
    if (identityAt(temporaryURL) == inputIdentity || identityAt(outputURL) == inputIdentity)
        fail(VideoRepairError::cannotCreateOutput);

    PartialMovieFile partial(temporaryURL);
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
        if (copier.copy(input.get(), frame.offset, frame.size, out) != frame.size)
            fail(VideoRepairError::truncatedFile);
        offsets.push_back(offset);
        sizes.push_back(frame.size);
        partial.startWriteback(offset + frame.size);
        if (progress) progress(static_cast<double>(i + 1) / static_cast<double>(count));
    }

    writeAll(out, makeMovieAtom(info.width, info.height, info.rate, info.scale, sizes, offsets));
    partial.flushAndClose();
    if (!partial.moveTo(outputURL)) fail(VideoRepairError::cannotCreateOutput);
    flushFolderOf(outputURL);
}

} // namespace reelmend
