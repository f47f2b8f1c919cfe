// SPDX-License-Identifier: GPL-3.0-or-later
// Owners of FFmpeg's objects, each freed by its own free function, so no path out of the share
// pipeline (an error, a cancellation) leaks one.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace reelmend {

// For the free functions that take the address of the pointer and clear it.
template <typename T, void (*Free)(T**)> struct FreeThroughAddress {
    void operator()(T* object) const noexcept { Free(&object); }
};

template <typename T, void (*Free)(T*)> struct FreeWith {
    void operator()(T* object) const noexcept { Free(object); }
};

// A custom I/O context owns its buffer, which libavformat may have replaced meanwhile.
inline void freeIOContext(AVIOContext* context) {
    if (context) av_freep(&context->buffer);
    avio_context_free(&context);
}

using CodecContextPtr =
    std::unique_ptr<AVCodecContext, FreeThroughAddress<AVCodecContext, avcodec_free_context>>;
using FramePtr = std::unique_ptr<AVFrame, FreeThroughAddress<AVFrame, av_frame_free>>;
using PacketPtr = std::unique_ptr<AVPacket, FreeThroughAddress<AVPacket, av_packet_free>>;
using ScalerPtr = std::unique_ptr<SwsContext, FreeWith<SwsContext, sws_freeContext>>;
using OutputFormatPtr =
    std::unique_ptr<AVFormatContext, FreeWith<AVFormatContext, avformat_free_context>>;
using IOContextPtr = std::unique_ptr<AVIOContext, FreeWith<AVIOContext, freeIOContext>>;

// Options handed to libavformat or libavcodec; what they leave unused is freed here.
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() { av_dict_free(&entries_); }

    AVDictionary** address() noexcept { return &entries_; }

private:
    AVDictionary* entries_ = nullptr;
};

} // namespace reelmend
