// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp4_file.h"

#include "share/share_error.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelmend {
namespace {

// libavformat writes through a buffer of this size; larger ones save system calls.
constexpr int kBufferBytes = 1 << 20;

// Write callback of the muxer. It writes at out.position rather than at the descriptor's own
// offset, so the rereading context can use the same descriptor without either disturbing the
// other.
int writeOut(void* opaque, std::uint8_t* bytes, int size) {
    auto& out = *static_cast<MP4File::Output*>(opaque);
    // After a failure each later write is refused with the same errno, so throwIfWriteFailed
    // reports the first cause.
    if (out.error != 0) return AVERROR(out.error);
    for (int done = 0; done < size;) {
        const ssize_t written =
            ::pwrite(out.partial->fd(), bytes + done, static_cast<std::size_t>(size - done),
                     static_cast<off_t>(out.position));
        if (written < 0 && errno == EINTR) continue;
        // A write that makes no progress is turned into EIO; otherwise the loop would never end.
        if (written <= 0) {
            out.error = written < 0 ? errno : EIO;
            return AVERROR(out.error);
        }
        done += static_cast<int>(written);
        out.position += static_cast<std::uint64_t>(written);
    }
    // The end only grows. If the muxer goes back to patch 8 bytes at 40 in a file of 5,000,
    // position becomes 48 and end stays 5,000.
    out.end = std::max(out.end, out.position);
    out.partial->startWriteback(out.position);
    return size;
}

// Positions for both the writing context and the one that rereads the media data to move it.
std::int64_t seekIn(std::uint64_t& position, std::uint64_t end, std::int64_t offset, int whence) {
    // AVSEEK_FORCE is only a hint and is masked off. AVSEEK_SIZE asks for the length and moves
    // nothing.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return static_cast<std::int64_t>(end);
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += static_cast<std::int64_t>(position);
        break;
    case SEEK_END:
        offset += static_cast<std::int64_t>(end);
        break;
    default:
        return AVERROR(EINVAL);
    }
    // With position 100 and end 500, an offset of -30 leads to 70 from the current position and to
    // 470 from the end; -600 is refused either way and leaves position as it was.
    if (offset < 0) return AVERROR(EINVAL);
    position = static_cast<std::uint64_t>(offset);
    return offset;
}

std::int64_t seekOut(void* opaque, std::int64_t offset, int whence) {
    auto& out = *static_cast<MP4File::Output*>(opaque);
    return seekIn(out.position, out.end, offset, whence);
}

// The second pass of faststart reads the media data back to move it behind the index.
struct Reread {
    MP4File::Output* output = nullptr;
    // Kept apart from the output's position, because faststart reads and writes at different
    // places in turn.
    std::uint64_t position = 0;
};

int readBack(void* opaque, std::uint8_t* bytes, int size) {
    auto& in = *static_cast<Reread*>(opaque);
    for (;;) {
        // A short read is passed on as it is, since libavformat asks again for the rest.
        const ssize_t got = ::pread(in.output->partial->fd(), bytes, static_cast<std::size_t>(size),
                                    static_cast<off_t>(in.position));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return AVERROR(errno);
        // The end of the file has to be reported by this code; a read callback must not return 0
        // for it.
        if (got == 0) return AVERROR_EOF;
        in.position += static_cast<std::uint64_t>(got);
        return static_cast<int>(got);
    }
}

std::int64_t seekBack(void* opaque, std::int64_t offset, int whence) {
    auto& in = *static_cast<Reread*>(opaque);
    return seekIn(in.position, in.output->end, offset, whence);
}

AVIOContext* makeContext(int writable, void* opaque, int (*read)(void*, std::uint8_t*, int),
                         int (*write)(void*, std::uint8_t*, int),
                         std::int64_t (*seek)(void*, std::int64_t, int)) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferBytes));
    if (!buffer) return nullptr;
    AVIOContext* context =
        avio_alloc_context(buffer, kBufferBytes, writable, opaque, read, write, seek);
    // The context takes over the buffer only when it is created; until then it has to be freed
    // here. Afterwards freeIOContext frees both.
    if (!context) av_free(buffer);
    return context;
}

// libavformat asks for the file again, for reading, when it moves the media data; the name it
// passes is of no use, as the file may have no name it could open.
int openForRereading(AVFormatContext* format, AVIOContext** context, const char*, int flags,
                     AVDictionary**) {
    if ((flags & AVIO_FLAG_WRITE) != 0) return AVERROR(EPERM);
    auto* output = static_cast<MP4File::Output*>(format->opaque);
    // Owned through the context's opaque pointer until closeRereading deletes it. The nothrow form
    // is used because an exception must not pass through libavformat's C frames.
    auto* reread = new (std::nothrow) Reread{output, 0};
    if (!reread) return AVERROR(ENOMEM);
    *context = makeContext(0, reread, readBack, nullptr, seekBack);
    if (!*context) {
        delete reread;
        return AVERROR(ENOMEM);
    }
    return 0;
}

void closeRereading(AVIOContext* context) {
    if (!context) return;
    // Deleted first, because opaque can no longer be read once the context is freed.
    delete static_cast<Reread*>(context->opaque);
    freeIOContext(context);
}

} // namespace

MP4File::MP4File(const std::filesystem::path& outputURL, std::optional<FileIdentity> protectedFile,
                 const AVCodecContext& encoder)
    : partial_(outputURL, protectedFile) {
    if (!partial_.create()) throw ShareException(ShareError::cannotCreateOutput);
    // Set before the header is written, since writeOut reaches the file through this pointer.
    output_.partial = &partial_;

    AVFormatContext* format = nullptr;
    checkLibav(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr),
               ShareError::encodingFailed);
    // Handed to its owner at once, so a throw further down frees it; the raw pointer stays usable
    // for the calls below.
    format_.reset(format);
    io_.reset(makeContext(1, &output_, nullptr, writeOut, seekOut));
    if (!io_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));
    format->pb = io_.get();
    // openForRereading is given only the format context, so this is how it finds the output.
    format->opaque = &output_;
    format->io_open = openForRereading;
#if LIBAVFORMAT_VERSION_MAJOR >= 60
    // Both variants close through closeRereading, which also frees the Reread that libavformat
    // knows nothing of; this one differs only in returning a result.
    format->io_close2 = [](AVFormatContext*, AVIOContext* context) {
        closeRereading(context);
        return 0;
    };
#else
    format->io_close = [](AVFormatContext*, AVIOContext* context) { closeRereading(context); };
#endif

    stream_ = avformat_new_stream(format, nullptr);
    if (!stream_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));
    checkLibav(avcodec_parameters_from_context(stream_->codecpar, &encoder),
               ShareError::encodingFailed);
    // Only a wish: writing the header may settle on another time base, which is why write rescales
    // each packet.
    stream_->time_base = encoder.time_base;
    stream_->avg_frame_rate = encoder.framerate;

    Dictionary options;
    checkLibav(av_dict_set(options.address(), "movflags", "+faststart", 0),
               ShareError::encodingFailed);
    const int written = avformat_write_header(format, options.address());
    // Asked before the libav result, here and in the methods below, so a full disk surfaces as a
    // system_error with its errno and not as a general encoding failure.
    throwIfWriteFailed();
    checkLibav(written, ShareError::encodingFailed);
}

// Members go in reverse order of declaration: the format context before the I/O context it points
// to, and both before the output and the partial file they use.
MP4File::~MP4File() = default;

void MP4File::throwIfWriteFailed() const {
    if (output_.error != 0) throw std::system_error(output_.error, std::generic_category());
}

void MP4File::write(AVPacket& packet, AVRational timeBase) {
    // Changes the caller's packet. If the muxer settled on 1/15360, a pts of 3 counted in 1/30
    // becomes 1536.
    av_packet_rescale_ts(&packet, timeBase, stream_->time_base);
    packet.stream_index = stream_->index;
    // With a single stream there is nothing to interleave, so packets go straight to the muxer in
    // the order they arrive.
    const int result = av_write_frame(format_.get(), &packet);
    throwIfWriteFailed();
    checkLibav(result, ShareError::encodingFailed);
}

std::filesystem::path MP4File::finish(const CancellationTest& isCancelled) {
    // Writes the index and runs the faststart pass, which calls openForRereading. The move to the
    // final name comes last, so an error or cancellation before it never leaves an unfinished file
    // under that name.
    const int result = av_write_trailer(format_.get());
    throwIfWriteFailed();
    checkLibav(result, ShareError::encodingFailed);
    partial_.flushAndClose();
    // A cancellation that came during the index write and flush still leaves nothing behind.
    if (isCancelled && isCancelled()) throw ShareException(ShareError::cancelled);
    const std::optional<std::filesystem::path> written = partial_.moveIntoPlace();
    if (!written) throw ShareException(ShareError::cannotCreateOutput);
    return *written;
}

} // namespace reelmend
