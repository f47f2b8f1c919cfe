// SPDX-License-Identifier: GPL-3.0-or-later
#include "h264_encoder.h"

#include "share/share_error.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/rational.h>
}

#include <climits>

namespace reelmend {

H264Encoder::H264Encoder(FrameSize size, FrameRate rate)
    : packet_(av_packet_alloc()) {
    // Looked up by name because the preset and crf options set below are libx264's own; another
    // H.264 encoder might not know them.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) throw ShareException(ShareError::encoderUnavailable);
    context_.reset(avcodec_alloc_context3(codec));
    if (!context_ || !packet_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));

    AVCodecContext& c = *context_;
    c.width = size.width;
    c.height = size.height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    // One tick per frame; a rate whose terms pass an int is brought to the nearest that fits.
    int num = 0;
    int den = 0;
    // A rate of 30000 over a scale of 1001 gives a time base of 1001/30000; 60 over 2 is reduced
    // to 1/30.
    av_reduce(&num, &den, rate.scale, rate.rate, INT_MAX);
    c.time_base = {num, den};
    c.framerate = {den, num};
    c.rc_max_rate = kMostBitsPerSecond;
    // At the 8,000,000 bits per second allowed above, this buffer covers two seconds.
    c.rc_buffer_size = kRateBufferBits;
    c.thread_count = 0; // as many as libx264 finds useful
    // Must be set before the encoder is opened: the parameter sets then go to the context's
    // extradata, from which MP4File copies them into the stream.
    c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    checkLibav(av_opt_set(c.priv_data, "preset", kX264Preset, 0), ShareError::encodingFailed);
    checkLibav(av_opt_set(c.priv_data, "crf", kX264ConstantRateFactor, 0),
               ShareError::encodingFailed);
    checkLibav(av_opt_set(c.priv_data, "profile", "high", 0), ShareError::encodingFailed);
    checkLibav(avcodec_open2(&c, codec, nullptr), ShareError::encodingFailed);
}

void H264Encoder::encode(const AVFrame* picture, const PacketSink& sink) {
    // Each call takes packets until the encoder has none left, so it has room for the next picture
    // here.
    checkLibav(avcodec_send_frame(context_.get(), picture), ShareError::encodingFailed);
    for (;;) {
        const int result = avcodec_receive_packet(context_.get(), packet_.get());
        // EAGAIN means the encoder wants more pictures first, so early calls may hand over
        // nothing; EOF ends the drain that a null picture starts.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        checkLibav(result, ShareError::encodingFailed);
        packet_->duration = 1;
        sink(*packet_);
        // The one packet is reused for the next round, so a sink that keeps the data longer needs
        // its own reference.
        av_packet_unref(packet_.get());
    }
}

} // namespace reelmend
