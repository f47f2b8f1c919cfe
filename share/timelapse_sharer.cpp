// SPDX-License-Identifier: GPL-3.0-or-later
#include "timelapse_sharer.h"

#include "engine/file_io.h"
#include "share/h264_encoder.h"
#include "share/jpeg_decoder.h"
#include "share/libav_handles.h"
#include "share/mp4_file.h"
#include "share/picture_converter.h"
#include "share/share_error.h"
#include "share/share_name.h"
#include "share/share_plan.h"
#include "share/share_source.h"

#include <fcntl.h>

namespace reelmend {
namespace {

// The JPEG of one frame in a packet the decoder may keep; false when the file no longer holds
// all of it (it changed since its frames were found), which skips the frame.
bool readFrame(int fd, const AVIFrame& frame, AVPacket& packet) {
    av_packet_unref(&packet);
    if (frame.size > INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE) return false;
    checkLibav(av_new_packet(&packet, static_cast<int>(frame.size)), ShareError::encodingFailed);
    return readAt(fd, frame.offset, std::span(packet.data, frame.size)) == frame.size;
}

} // namespace

ShareResult TimelapseSharer::share(const std::filesystem::path& inputURL,
                                   const ShareOptions& options,
                                   const std::optional<std::filesystem::path>& outputURL,
                                   const ProgressCallback& progress,
                                   const CancellationTest& isCancelled) const {
    if (!validShareOptions(options)) throw ShareException(ShareError::invalidOptions);
    const auto stopIfCancelled = [&isCancelled] {
        if (isCancelled && isCancelled()) throw ShareException(ShareError::cancelled);
    };
    const ShareSource source = readShareSource(inputURL, isCancelled);
    const SharePlan plan = planShare(source.frames.size(), source.rate, options);
    const FileDescriptor input = openRegularFileForReading(inputURL);
    if (!input.isOpen()) throw ShareException(ShareError::cannotOpenInput);
    ::posix_fadvise(input.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    const std::filesystem::path destination = outputURL ? *outputURL : freeShareURL(inputURL);

    // The output's size is the first decoded picture's, so the encoder and the file start with
    // it; a source none of whose frames decode creates nothing.
    JPEGDecoder decoder;
    std::optional<PictureConverter> converter;
    std::optional<H264Encoder> encoder;
    std::optional<MP4File> file;
    const PacketPtr jpeg(av_packet_alloc());
    if (!jpeg) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));

    const std::int64_t total = plan.totalFrames();
    std::int64_t done = 0;
    // The last report waits until the file is in place.
    const auto advance = [&] {
        if (progress && ++done < total)
            progress(static_cast<double>(done) / static_cast<double>(total));
    };
    const auto writePacket = [&](AVPacket& packet) {
        stopIfCancelled();
        file->write(packet, encoder->context().time_base);
    };
    std::int64_t pictures = 0;
    AVFrame* last = nullptr;
    const auto encodePicture = [&](AVFrame* picture) {
        picture->pts = pictures++;
        encoder->encode(picture, writePacket);
    };
    const auto encodeDecoded = [&] {
        while (const AVFrame* decoded = decoder.receive()) {
            if (!converter) {
                const FrameSize size =
                    shareFrameSize(decoded->width, decoded->height, options.maxHeight);
                converter.emplace(FrameSize{decoded->width, decoded->height}, size);
                encoder.emplace(size, plan.outputRate);
                file.emplace(destination, identityOf(input.get()), encoder->context());
            }
            if (AVFrame* picture = converter->convert(*decoded)) {
                last = picture;
                encodePicture(picture);
            }
        }
    };

    for (std::size_t k = 0; k < plan.keptFrames; ++k) {
        stopIfCancelled();
        if (readFrame(input.get(), source.frames[plan.sourceIndex(k)], *jpeg))
            decoder.send(jpeg.get());
        encodeDecoded();
        advance();
    }
    decoder.send(nullptr);
    encodeDecoded();
    if (!last) throw ShareException(ShareError::noDecodableFrames);
    const std::int64_t kept = pictures;
    for (std::int64_t i = 0; i < plan.heldFrames; ++i) {
        stopIfCancelled();
        encodePicture(last);
        advance();
    }
    encoder->encode(nullptr, writePacket);

    ShareResult result;
    result.inputURL = inputURL;
    result.outputURL = file->finish(isCancelled);
    result.width = encoder->context().width;
    result.height = encoder->context().height;
    result.frameCount = pictures;
    result.heldFrames = plan.heldFrames;
    result.skippedFrames = static_cast<std::int64_t>(plan.keptFrames) - kept;
    result.duration = static_cast<double>(pictures) * plan.outputRate.scale / plan.outputRate.rate;
    if (progress) progress(1.0);
    return result;
}

} // namespace reelmend
