#include "quicktime_mjpeg_writer.h"

#include "file_io.h"
#include "frame_copier.h"
#include "movie_atoms.h"
#include "video_repair_error.h"

#include <cstdio>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelmend {
namespace {

// Asking the kernel to start writing back every few MiB keeps the final flush short, so a
// durable movie costs little more than a plain copy.
constexpr std::uint64_t kWritebackStep = 8 << 20;

// The temporary file while it is written: closed and deleted unless it was moved into place.
class PartialFile {
public:
    explicit PartialFile(std::filesystem::path path)
        : path_(std::move(path)) {}
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() {
        file_.closeQuietly();
        if (created_ && !committed_) ::unlink(path_.c_str());
    }

    // Creates the file anew; a stale file or link left at the name was removed before.
    bool create() {
        file_ = FileDescriptor(
            ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        created_ = file_.isOpen();
        return created_;
    }

    int fd() const { return file_.get(); }

    void startWriteback(std::uint64_t end) {
        if (end - writebackStart_ < kWritebackStep) return;
        // Only a hint: a real write error is reported by the flush that follows.
        ::sync_file_range(fd(), static_cast<off_t>(writebackStart_),
                          static_cast<off_t>(end - writebackStart_), SYNC_FILE_RANGE_WRITE);
        writebackStart_ = end;
    }

    void flushAndClose() {
        if (::fsync(fd()) != 0) throwLastSystemError();
        file_.close();
    }

    // Puts the finished movie at the output name. A regular file there is replaced atomically,
    // so it survives when the move fails; an empty folder in the way is removed first.
    bool moveTo(const std::filesystem::path& outputURL) {
        struct stat existing {};
        if (::lstat(outputURL.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
            ::rmdir(outputURL.c_str());
        if (::rename(path_.c_str(), outputURL.c_str()) != 0) return false;
        committed_ = true;
        return true;
    }

private:
    std::filesystem::path path_;
    FileDescriptor file_;
    std::uint64_t writebackStart_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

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
    std::error_code ignored;
    std::filesystem::remove(temporaryURL, ignored); // a leftover of an earlier crash
    PartialFile partial(temporaryURL);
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
