// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "share/libav_handles.h"
#include "share/share_plan.h"

#include <functional>

namespace reelmend {

// The share's H.264, through libx264. bench/share_speed.sh chose these: a 30-second 1080p
// share takes well under a minute on two cores and stays within the quality (PSNR) and size
// (bit rate) targets; the cap keeps any print within what video sites and phones take.
inline constexpr char kX264Preset[] = "veryfast";
inline constexpr char kX264ConstantRateFactor[] = "22";
inline constexpr std::int64_t kMostBitsPerSecond = 8'000'000;
inline constexpr int kRateBufferBits = 16'000'000;

// Encodes the share's pictures to H.264 High profile, one timestamp per frame at the share's
// rate, with global headers as MP4 keeps them.
class H264Encoder {
public:
    // Throws ShareException: encoderUnavailable without libx264, encodingFailed.
    H264Encoder(FrameSize size, FrameRate rate);

    const AVCodecContext& context() const { return *context_; }

    using PacketSink = std::function<void(AVPacket&)>;
    // Encodes one picture (its pts counts frames from 0) and hands each packet that is ready to
    // sink, its duration one frame; nullptr drains the encoder, handing over all that is left.
    // Throws ShareException(encodingFailed).
    void encode(const AVFrame* picture, const PacketSink& sink);

private:
    CodecContextPtr context_;
    PacketPtr packet_;
};

} // namespace reelmend
