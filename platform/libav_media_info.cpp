// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/libav_media_info.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>

namespace reelmend {

// Opens a local movie with libavformat, probes its streams and turns the container's duration into
// seconds, giving nothing when a step fails.
std::optional<double> LibavMediaInfo::durationSeconds(const QUrl& movie) {
    if (!movie.isLocalFile()) return std::nullopt;
    const QByteArray path = QFile::encodeName(movie.toLocalFile());
    AVFormatContext* context = nullptr;
    // Only local files: the "file" protocol keeps a crafted name from reaching other protocols.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avformat_open_input(&context, path.constData(), nullptr, &options);
    av_dict_free(&options);
    // A failed open has already freed the context, so there is nothing to close here.
    if (opened < 0) return std::nullopt;

    std::optional<double> seconds;
    if (avformat_find_stream_info(context, nullptr) >= 0 && context->duration != AV_NOPTS_VALUE) {
        // The duration counts AV_TIME_BASE units, a millionth of a second each: 12500000 gives
        // 12.5.
        const double value = static_cast<double>(context->duration) / AV_TIME_BASE;
        if (std::isfinite(value) && value > 0) seconds = value;
    }
    // Reached after a failed probe too, since the opened context must be closed either way.
    avformat_close_input(&context);
    return seconds;
}

} // namespace reelmend
