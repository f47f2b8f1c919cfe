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
#include <optional>
#include <utility>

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

// One share from start to end: the frames the plan keeps are read, decoded, scaled and
// encoded in turn, then the last picture is held, the encoder drained and the file finished.
// The output's size is the first decoded picture's, so the encoder and the file start with it;
// a source none of whose frames decode creates nothing.
class ShareSession {
public:
    ShareSession(const std::filesystem::path& inputURL, const ShareSource& source,
                 const SharePlan& plan, const ShareOptions& options,
                 std::filesystem::path destination, const ProgressCallback& progress,
                 const CancellationTest& isCancelled)
        : source_(source)
        , plan_(plan)
        , options_(options)
        , destination_(std::move(destination))
        , progress_(progress)
        , isCancelled_(isCancelled)
        , input_(openRegularFileForReading(inputURL))
        , jpeg_(av_packet_alloc()) {
        if (!input_.isOpen()) throw ShareException(ShareError::cannotOpenInput);
        if (!jpeg_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));
        ::posix_fadvise(input_.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }

    ShareResult run(const std::filesystem::path& inputURL) {
        for (std::size_t k = 0; k < plan_.keptFrames; ++k) {
            stopIfCancelled();
            if (readFrame(input_.get(), source_.frames[plan_.sourceIndex(k)], *jpeg_))
                sendToDecoder(jpeg_.get());
            encodeDecoded();
            advance();
        }
        sendToDecoder(nullptr);
        encodeDecoded();
        if (!last_) throw ShareException(ShareError::noDecodableFrames);
        const std::int64_t kept = pictures_;
        for (std::int64_t i = 0; i < plan_.heldFrames; ++i) {
            stopIfCancelled();
            encodePicture(last_);
            advance();
        }
        encoder_->encode(nullptr, [this](AVPacket& packet) { writePacket(packet); });

        ShareResult result;
        result.inputURL = inputURL;
        result.outputURL = file_->finish(isCancelled_);
        result.width = encoder_->context().width;
        result.height = encoder_->context().height;
        result.frameCount = pictures_;
        result.heldFrames = plan_.heldFrames;
        result.skippedFrames = static_cast<std::int64_t>(plan_.keptFrames) - kept;
        result.duration =
            static_cast<double>(pictures_) * plan_.outputRate.scale / plan_.outputRate.rate;
        if (progress_) progress_(1.0);
        return result;
    }

private:
    void stopIfCancelled() const {
        if (isCancelled_ && isCancelled_()) throw ShareException(ShareError::cancelled);
    }

    // The last report waits until the file is in place.
    void advance() {
        if (progress_ && ++done_ < plan_.totalFrames())
            progress_(static_cast<double>(done_) / static_cast<double>(plan_.totalFrames()));
    }

    void writePacket(AVPacket& packet) {
        stopIfCancelled();
        file_->write(packet, encoder_->context().time_base);
    }

    void encodePicture(AVFrame* picture) {
        picture->pts = pictures_++;
        encoder_->encode(picture, [this](AVPacket& packet) { writePacket(packet); });
    }

    void encodeDecoded() {
        while (const AVFrame* decoded = decoder_.receive()) {
            if (!converter_) {
                const FrameSize size =
                    shareFrameSize(decoded->width, decoded->height, options_.maxHeight);
                converter_.emplace(FrameSize{decoded->width, decoded->height}, size);
                encoder_.emplace(size, plan_.outputRate);
                file_.emplace(destination_, identityOf(input_.get()), encoder_->context());
            }
            if (AVFrame* picture = converter_->convert(*decoded)) {
                last_ = picture;
                encodePicture(picture);
            }
        }
    }

    // A JPEG the decoder cannot take yet waits until its pictures are out; a decoder that then
    // still takes nothing is not waited for without end.
    void sendToDecoder(const AVPacket* packet) {
        for (int tries = 0; tries < 8 && !decoder_.send(packet); ++tries) encodeDecoded();
    }

    const ShareSource& source_;
    const SharePlan& plan_;
    const ShareOptions& options_;
    std::filesystem::path destination_;
    const ProgressCallback& progress_;
    const CancellationTest& isCancelled_;
    FileDescriptor input_;
    PacketPtr jpeg_;
    JPEGDecoder decoder_;
    std::optional<PictureConverter> converter_;
    std::optional<H264Encoder> encoder_;
    std::optional<MP4File> file_;
    std::int64_t done_ = 0;
    std::int64_t pictures_ = 0;
    AVFrame* last_ = nullptr;
};

} // namespace

ShareResult TimelapseSharer::share(const std::filesystem::path& inputURL,
                                   const ShareOptions& options,
                                   const std::optional<std::filesystem::path>& outputURL,
                                   const ProgressCallback& progress,
                                   const CancellationTest& isCancelled) const {
    if (!validShareOptions(options)) throw ShareException(ShareError::invalidOptions);
    const ShareSource source = readShareSource(inputURL, isCancelled);
    const SharePlan plan = planShare(source.frames.size(), source.rate, options);
    ShareSession session(inputURL, source, plan, options,
                         outputURL ? *outputURL : freeShareURL(inputURL), progress, isCancelled);
    return session.run(inputURL);
}

} // namespace reelmend
