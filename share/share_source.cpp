// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_source.h"

#include "engine/avi_parser.h"
#include "engine/file_io.h"
#include "engine/four_cc.h"
#include "engine/movie_sample_table.h"
#include "engine/video_repair_error.h"
#include "share/share_error.h"

#include <algorithm>
#include <array>
#include <optional>

namespace reelmend {
namespace {

// The atoms a QuickTime or MP4 file begins with, its size coming first.
constexpr std::array<FourCC, 6> kFirstMovieAtoms = {"ftyp", "moov", "mdat", "wide", "free", "skip"};
// Sample formats that hold one JPEG per sample.
constexpr std::array<FourCC, 4> kJPEGFormats = {"jpeg", "mjpa", "AVDJ", "dmb1"};

bool looksLikeMovie(const std::filesystem::path& inputURL) {
    const FileDescriptor file = openRegularFileForReading(inputURL);
    if (!file.isOpen()) throw ShareException(ShareError::cannotOpenInput);
    std::array<std::uint8_t, 8> head{};
    // A file shorter than 8 bytes is no movie, so it goes on to the AVI walk, which then decides
    // how it fails.
    if (readAt(file.get(), 0, head) != head.size()) return false;
    // An atom starts with its 4-byte size, so its type is at offset 4.
    const FourCC type = FourCC::fromBytes(head, 4);
    return std::find(kFirstMovieAtoms.begin(), kFirstMovieAtoms.end(), type) !=
           kFirstMovieAtoms.end();
}

// Turns the engine's errors into the ones a share reports. There is no default case, so a compiler
// can warn about an enumerator that is added later and not handled here.
ShareError shareErrorFor(VideoRepairError error) {
    switch (error) {
    case VideoRepairError::cannotOpenInput:
        return ShareError::cannotOpenInput;
    case VideoRepairError::unsupportedVideo:
    case VideoRepairError::invalidDimensions:
        return ShareError::unsupportedVideo;
    case VideoRepairError::noRecoverableFrames:
    case VideoRepairError::truncatedFile:
        return ShareError::noDecodableFrames;
    case VideoRepairError::cancelled:
        return ShareError::cancelled;
    // These leave the switch and become unsupportedInput below, as does a value that matches no
    // case.
    case VideoRepairError::notAVI:
    case VideoRepairError::invalidFrameRate:
    case VideoRepairError::cannotCreateOutput:
        break;
    }
    return ShareError::unsupportedInput;
}

ShareSource aviSource(const std::filesystem::path& inputURL, const CancellationTest& isCancelled) {
    AVIVideoInfo info;
    try {
        // Only VideoRepairException is translated. Anything else, such as std::system_error from a
        // failed read, passes through to the caller unchanged.
        info = AVIParser().parse(inputURL, isCancelled);
    } catch (const VideoRepairException& error) {
        throw ShareException(shareErrorFor(error.error()));
    }
    ShareSource source;
    source.frames = std::move(info.frames);
    source.rate = {info.rate, info.scale};
    source.skippedFrames = info.skippedFrames;
    return source;
}

// skippedFrames stays 0 on this route, since the samples are taken as the table lists them and
// their bytes are not looked at here.
ShareSource movieSource(const std::filesystem::path& inputURL) {
    std::optional<MovieVideoTrack> track = videoTrackSamples(inputURL);
    if (!track) throw ShareException(ShareError::unsupportedInput);
    // The frames are later decoded as JPEGs, so a track in another format, H.264 for example, has
    // to be turned away here.
    if (std::find(kJPEGFormats.begin(), kJPEGFormats.end(), track->format) == kJPEGFormats.end())
        throw ShareException(ShareError::unsupportedVideo);
    ShareSource source;
    source.isMovie = true;
    // Time units per second over units per frame: a time scale of 600 and a sample duration of 25
    // make 24 frames per second.
    source.rate = {track->timeScale, track->sampleDuration};
    source.frames.reserve(track->samples.size());
    for (const MovieSample& sample : track->samples)
        source.frames.push_back({sample.offset, sample.size});
    return source;
}

} // namespace

ShareSource readShareSource(const std::filesystem::path& inputURL,
                            const CancellationTest& isCancelled) {
    // Cancellation is polled on the AVI route only; reading a movie's sample table does not take
    // the test.
    ShareSource source =
        looksLikeMovie(inputURL) ? movieSource(inputURL) : aviSource(inputURL, isCancelled);
    // Checked once for both routes, so a caller that gets a source back may use its first frame.
    if (source.frames.empty()) throw ShareException(ShareError::noDecodableFrames);
    return source;
}

} // namespace reelmend
