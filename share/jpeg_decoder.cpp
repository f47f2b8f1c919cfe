// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_decoder.h"

#include "share/share_error.h"

#include <cstdint>
#include <span>

namespace reelmend {
namespace {

constexpr int kMostFailuresInARow = 256;

// True when the JPEG's segments lead to a start-of-scan marker. Each segment before it is a
// marker and a length, so the walk takes a few steps.
bool holdsScan(std::span<const std::uint8_t> jpeg) {
    std::size_t at = 2; // past the start-of-image marker
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xFF) return false;
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA) return true;
        if (marker == 0xD9 || marker == 0xD8 || marker == 0x00) return false;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { // markers without a length
            at += 2;
            continue;
        }
        if (at + 3 >= jpeg.size()) return false;
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    return false;
}

} // namespace

JPEGDecoder::JPEGDecoder()
    : picture_(av_frame_alloc()) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    if (!codec) throw ShareException(ShareError::unsupportedVideo);
    context_.reset(avcodec_alloc_context3(codec));
    if (!context_ || !picture_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));
    context_->thread_count = 0; // as many as the decoder can use
    context_->err_recognition |= AV_EF_EXPLODE;
    checkLibav(avcodec_open2(context_.get(), codec, nullptr), ShareError::unsupportedVideo);
}

bool JPEGDecoder::send(const AVPacket* jpeg) {
    if (jpeg && !holdsScan({jpeg->data, static_cast<std::size_t>(jpeg->size)})) return true;
    // A decoder whose threads all hold pictures takes nothing more until one is received; any
    // other refusal is a frame that does not decode, which is only left out.
    return avcodec_send_packet(context_.get(), jpeg) != AVERROR(EAGAIN);
}

const AVFrame* JPEGDecoder::receive() {
    // Each failure is one frame that did not decode; a decoder that keeps several frames in
    // flight may have good ones behind it. The bound keeps a failure that repeats itself from
    // holding the share.
    for (int failures = 0; failures < kMostFailuresInARow; ++failures) {
        av_frame_unref(picture_.get());
        const int result = avcodec_receive_frame(context_.get(), picture_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return nullptr;
        if (result < 0) continue;
        // A picture the decoder had to patch up is no frame of the print.
        if (picture_->decode_error_flags != 0 || (picture_->flags & AV_FRAME_FLAG_CORRUPT) != 0)
            continue;
        return picture_.get();
    }
    return nullptr;
}

} // namespace reelmend
