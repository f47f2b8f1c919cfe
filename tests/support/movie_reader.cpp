// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/movie_reader.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <memory>
#include <stdexcept>

namespace reelmend::test {

// Reads the properties and the compressed packets of the video stream that libavformat ranks best;
// nothing is decoded into pictures. The header and stream details are read first, then the packets
// in file order. Everything is copied into the result, so it stays valid after the input is
// closed. Failing to open, to find stream details or to find a video stream throws.
VideoStreamContents readVideoStream(const std::filesystem::path& file) {
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, file.c_str(), nullptr, nullptr) < 0)
        throw std::runtime_error("libavformat cannot open " + file.string());
    // Made only after a successful open, since a failed one frees the context itself. From here on
    // the input is closed on return and on each throw below.
    const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closer(
        &context, [](AVFormatContext** c) { avformat_close_input(c); });
    if (avformat_find_stream_info(context, nullptr) < 0)
        throw std::runtime_error("no stream info in " + file.string());
    const int index = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) throw std::runtime_error("no video stream in " + file.string());
    const AVStream* stream = context->streams[index];

    VideoStreamContents contents;
    contents.formatName = context->iformat->name;
    contents.codecName = avcodec_get_name(stream->codecpar->codec_id);
    contents.width = stream->codecpar->width;
    contents.height = stream->codecpar->height;
    contents.timeBaseNumerator = stream->time_base.num;
    contents.timeBaseDenominator = stream->time_base.den;
    contents.streamCount = static_cast<int>(context->nb_streams);
    if (const AVDictionaryEntry* title = av_dict_get(context->metadata, "title", nullptr, 0))
        contents.title = title->value;
    const AVCodecParameters& codec = *stream->codecpar;
    contents.profile = codec.profile;
    // The libav name functions return null for values they do not know, and a std::string must not
    // be built from null.
    const auto name = [](const char* text) { return std::string(text ? text : ""); };
    contents.pixelFormat = name(av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec.format)));
    contents.colorRange = name(av_color_range_name(codec.color_range));
    contents.colorSpace = name(av_color_space_name(codec.color_space));
    contents.colorPrimaries = name(av_color_primaries_name(codec.color_primaries));
    contents.colorTransfer = name(av_color_transfer_name(codec.color_trc));
    // The duration counts time base units: 300 units of 1/100 second are 3 seconds. When it is
    // unknown, durationSeconds stays 0.
    if (stream->duration != AV_NOPTS_VALUE)
        contents.durationSeconds =
            static_cast<double>(stream->duration) * av_q2d(stream->time_base);

    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(context, packet) >= 0) {
        // Packets of other streams are read and dropped. Each kept packet adds one entry to both
        // lists, so equal positions belong together.
        if (packet->stream_index == index) {
            contents.packets.emplace_back(packet->data, packet->data + packet->size);
            contents.timestamps.push_back(packet->pts);
        }
        // Each read hands over a new reference, so skipped packets are released too. The bytes
        // were copied above.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return contents;
}

} // namespace reelmend::test
