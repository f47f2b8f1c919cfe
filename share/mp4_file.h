// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "engine/file_io.h"
#include "engine/partial_movie_file.h"
#include "share/libav_handles.h"

#include <filesystem>
#include <optional>

namespace reelmend {

// The share while it is written: an MP4 that libavformat muxes into a PartialMovieFile, so it
// is written as the repair writes its movies (a temporary name in the target folder, flushed,
// moved into place without replacing anything, removed on any failure). The index is moved
// ahead of the media data at the end (faststart), so the video plays while it downloads.
class MP4File {
public:
    // Creates the temporary file and writes the header of one video stream that encoder makes.
    // protectedFile (the input) is never written or replaced. Throws ShareException:
    // cannotCreateOutput, encodingFailed.
    MP4File(const std::filesystem::path& outputURL, std::optional<FileIdentity> protectedFile,
            const AVCodecContext& encoder);
    MP4File(const MP4File&) = delete;
    MP4File& operator=(const MP4File&) = delete;
    ~MP4File();

    // Writes one packet whose times count in timeBase. Throws ShareException(encodingFailed) or
    // std::system_error for a failing write.
    void write(AVPacket& packet, AVRational timeBase);

    // Writes the index ahead of the media data, flushes, and moves the file to its name, or
    // the next free numbered one. Returns the path it has then. Throws ShareException
    // (encodingFailed, cannotCreateOutput, cancelled when isCancelled answers true before the
    // move) or std::system_error.
    std::filesystem::path finish(const CancellationTest& isCancelled);

    // The file's descriptor as libavformat writes and rereads it.
    struct Output {
        PartialMovieFile* partial = nullptr;
        std::uint64_t position = 0;
        std::uint64_t end = 0;
        int error = 0; // errno of the first failing write
    };

private:
    void throwIfWriteFailed() const;

    PartialMovieFile partial_;
    Output output_;
    IOContextPtr io_;
    OutputFormatPtr format_;
    AVStream* stream_ = nullptr;
};

} // namespace reelmend
