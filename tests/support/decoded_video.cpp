// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/decoded_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Decodes a video file into RGB pictures and measures how much two pictures differ. decodeVideo
// opens the file, feeds the packets of its best video stream to the decoder and passes each frame
// to toRGB, which converts range, matrix and size so that pictures from different codecs can be
// compared by psnr. Decoding owns the library objects, so they are freed on a normal return and
// when an exception is thrown.
struct Decoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* scaler = nullptr;

    ~Decoding() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// The YUVJ formats have the same memory layout as their plain counterparts and differ only in
// implying full range, so that fact moves into fullRange. The flag is never cleared here, which
// keeps the caller's value for the other formats.
AVPixelFormat plainFormat(int format, bool& fullRange) {
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        fullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        fullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        fullRange = true;
        return AV_PIX_FMT_YUV444P;
    default:
        return static_cast<AVPixelFormat>(format);
    }
}

RGBPicture toRGB(Decoding& d, int width, int height) {
    const AVFrame& f = *d.frame;
    // A frame without a range tag is read as full range, the usual one for JPEG pictures.
    bool fullRange = f.color_range == AVCOL_RANGE_JPEG || f.color_range == AVCOL_RANGE_UNSPECIFIED;
    const AVPixelFormat format = plainFormat(f.format, fullRange);
    const int matrix = f.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    RGBPicture picture{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3))};
    // The scaler is reused while sizes and formats stay the same and is otherwise freed and
    // replaced, so the result has to go back into d.scaler.
    d.scaler = sws_getCachedContext(d.scaler, f.width, f.height, format, width, height,
                                    AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d.scaler) throw std::runtime_error("no scaler for the decoded pictures");
    // Set for every frame, because a reused scaler would keep the range and matrix of the frame
    // before. The value 1 << 16 is 1.0 in fixed point, leaving contrast and saturation unchanged.
    sws_setColorspaceDetails(d.scaler, sws_getCoefficients(matrix), fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    std::uint8_t* planes[4] = {picture.pixels.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {width * 3, 0, 0, 0};
    sws_scale(d.scaler, f.data, f.linesize, 0, f.height, planes, strides);
    return picture;
}

} // namespace

std::vector<RGBPicture> decodeVideo(const std::filesystem::path& file, int width, int height) {
    Decoding d;
    if (avformat_open_input(&d.format, file.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(d.format, nullptr) < 0)
        throw std::runtime_error("libavformat cannot read " + file.string());
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) throw std::runtime_error("no video to decode in " + file.string());
    d.codec = avcodec_alloc_context3(decoder);
    if (avcodec_parameters_to_context(d.codec, d.format->streams[index]->codecpar) < 0 ||
        avcodec_open2(d.codec, decoder, nullptr) < 0)
        throw std::runtime_error("cannot decode the video of " + file.string());
    // A size of 0 means the decoder's own. It is settled once before decoding, so a frame of
    // another size is scaled to it and all returned pictures match.
    if (width == 0) width = d.codec->width;
    if (height == 0) height = d.codec->height;

    std::vector<RGBPicture> pictures;
    // One packet may yield no frame or several, so this takes frames until the decoder has none
    // ready.
    const auto receive = [&] {
        while (avcodec_receive_frame(d.codec, d.frame) >= 0) {
            pictures.push_back(toRGB(d, width, height));
            av_frame_unref(d.frame);
        }
    };
    while (av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == index) avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
        receive();
    }
    // The null packet tells the decoder that the input has ended, which releases the frames it
    // still holds back for reordering; without it the last pictures could be missing.
    avcodec_send_packet(d.codec, nullptr);
    receive();
    return pictures;
}

double psnr(const RGBPicture& a, const RGBPicture& b) {
    if (a.width != b.width || a.height != b.height)
        throw std::invalid_argument("pictures of different sizes");
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const double difference = static_cast<double>(a.pixels[i]) - b.pixels[i];
        sum += difference * difference;
    }
    // Identical pictures would lead to a division by zero; infinity still passes any lower limit.
    if (sum == 0) return std::numeric_limits<double>::infinity();
    const double meanSquare = sum / static_cast<double>(a.pixels.size());
    // In decibels against the peak value 255: a mean square error of 65.025 gives a ratio of 1000,
    // which is 30 dB.
    return 10 * std::log10(255.0 * 255.0 / meanSquare);
}

} // namespace reelmend::test
