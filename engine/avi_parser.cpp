// SPDX-License-Identifier: GPL-3.0-or-later
#include "avi_parser.h"

#include "avi_chunk_ids.h"
#include "avi_header_chunks.h"
#include "avi_scan_state.h"
#include "byte_order.h"
#include "chunk_walker.h"
#include "file_io.h"
#include "four_cc.h"
#include "frame_chunk_scanner.h"
#include "internal_helpers.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

namespace reelmend {
namespace {

constexpr std::uint32_t kJPEGHeaderReadLimit = 1 << 20;
// How far back from a frame's end zero padding after the end-of-image marker is looked for.
constexpr std::uint32_t kPaddingLookBack = 4096;
// A file that does not start like an AVI is taken for one whose start was damaged when a whole
// frame chunk lies this near its start; looking costs at most reading these bytes.
constexpr std::uint64_t kDamagedStartSearch = 16 << 20;
// Where the first chunk after "RIFF" <size> "AVI " starts.
constexpr std::uint64_t kFirstChunk = 12;

bool isStartOfFrameMarker(std::uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// The size of the whole JPEG image offset holds in size bytes, whose first and last two bytes
// may be known already (start-of-image first, end-of-image last), or nothing when it holds
// none. Some writers pad each image with zero bytes after its end-of-image marker; the size then
// stops at the marker, so the padding is left out. Image data that was cut and then zero-filled
// has no end-of-image marker before the zeros and is still refused: FF D9 cannot occur inside
// entropy-coded data.
std::optional<std::uint32_t> wholeJPEGSize(int fd, std::uint64_t offset, std::uint32_t size,
                                           const std::array<std::uint8_t, 2>* first,
                                           const std::array<std::uint8_t, 2>* knownLast,
                                           std::vector<std::uint8_t>& tail) {
    if (size < 4) return std::nullopt;
    if (first ? *first != std::array<std::uint8_t, 2>{0xFF, 0xD8}
              : !hasBytesAt(fd, offset, 0xFF, 0xD8))
        return std::nullopt;
    std::array<std::uint8_t, 2> last{};
    if (knownLast)
        last = *knownLast;
    else if (readAt(fd, offset + size - 2, last) != 2)
        return std::nullopt;
    if (last[0] == 0xFF && last[1] == 0xD9) return size;
    if (last[1] != 0) return std::nullopt;

    const std::uint32_t window = std::min(size, kPaddingLookBack);
    tail.resize(window);
    if (readAt(fd, offset + size - window, tail) != window) return std::nullopt;
    std::size_t kept = window;
    while (kept > 0 && tail[kept - 1] == 0) --kept;
    if (kept < 2 || tail[kept - 2] != 0xFF || tail[kept - 1] != 0xD9) return std::nullopt;
    const auto whole = static_cast<std::uint32_t>(size - (window - kept));
    if (whole < 4) return std::nullopt;
    return whole;
}

std::optional<std::uint32_t> wholeJPEGSize(int fd, const FrameCandidate& candidate,
                                           std::vector<std::uint8_t>& tail) {
    return wholeJPEGSize(fd, candidate.offset, candidate.size,
                         candidate.firstKnown ? &candidate.first : nullptr,
                         candidate.lastKnown ? &candidate.last : nullptr, tail);
}

bool startsLikeAVI(int fd) {
    std::array<std::uint8_t, kFirstChunk> signature{};
    return readAt(fd, 0, signature) == signature.size() &&
           FourCC::fromBytes(signature, 0) == FourCC("RIFF") &&
           FourCC::fromBytes(signature, 8) == FourCC("AVI ");
}

// The header of the first frame chunk in [from, end) that holds a whole JPEG.
std::optional<std::uint64_t> findWholeFrameChunk(int fd, std::uint64_t from, std::uint64_t end,
                                                 const CancellationTest& isCancelled) {
    FrameChunkScanner scanner(fd, isCancelled);
    std::vector<std::uint8_t> tail;
    while (const std::optional<FrameChunkScanner::Found> found = scanner.find(from, end)) {
        if (found->size >= 5 && wholeJPEGSize(fd, found->header + kChunkHeaderSize, found->size,
                                              nullptr, nullptr, tail))
            return found->header;
        from = found->header + 1;
    }
    return std::nullopt;
}

// Takes what the scan of the bytes before the first frame found for what the walk left unknown.
void takeSurvivingHeaders(int fd, std::uint64_t firstFrame, AVIScanState& state,
                          const CancellationTest& isCancelled) {
    AVIScanState found;
    AVIHeaderChunks(fd, found).findSurviving(0, std::min(firstFrame, kDamagedStartSearch),
                                             isCancelled);
    if (state.rate == 0 || state.scale == 0) {
        state.rate = found.rate;
        state.scale = found.scale;
    }
    if (state.microsecondsPerFrame == 0) state.microsecondsPerFrame = found.microsecondsPerFrame;
    if (!state.hasSize() && found.hasSize()) {
        state.width = found.width;
        state.height = found.height;
    }
}

} // namespace

JPEGDimensions jpegDimensions(int fd, std::uint64_t offset, std::uint32_t size) {
    std::vector<std::uint8_t> bytes(std::min(size, kJPEGHeaderReadLimit));
    const std::size_t n = readAt(fd, offset, bytes);
    if (n < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) fail(VideoRepairError::invalidDimensions);

    std::size_t i = 2;
    for (;;) {
        if (i + 9 >= n) fail(VideoRepairError::invalidDimensions);
        if (bytes[i] != 0xFF) {
            ++i;
            continue;
        }
        while (i < n && bytes[i] == 0xFF) ++i;
        if (i == n) fail(VideoRepairError::invalidDimensions);
        const std::uint8_t marker = bytes[i];
        if (marker >= 0xD0 && marker <= 0xD9) { // restarts, SOI and EOI carry no length
            ++i;
            continue;
        }
        if (i + 3 > n) fail(VideoRepairError::invalidDimensions);
        const std::size_t length = readU16BE(bytes, i + 1);
        if (length < 2) fail(VideoRepairError::invalidDimensions);
        const std::size_t next = i + 1 + length;
        if (next > n) fail(VideoRepairError::invalidDimensions);
        if (isStartOfFrameMarker(marker) && length >= 7)
            return {.width = readU16BE(bytes, i + 6), .height = readU16BE(bytes, i + 4)};
        i = next;
    }
}

AVIVideoInfo AVIParser::parse(const std::filesystem::path& inputURL,
                              const CancellationTest& isCancelled) const {
    const FileDescriptor file = openRegularFileForReading(inputURL);
    if (!file.isOpen()) fail(VideoRepairError::cannotOpenInput);
    const int fd = file.get();

    const std::uint64_t fileSize = sizeBySeekingToEnd(fd);
    if (fileSize < kFirstChunk) fail(VideoRepairError::notAVI);
    AVIScanState state;
    ChunkWalker walker(fd, state, isCancelled);
    // The RIFF size is ignored: the walk runs to the real end of the file, so extension RIFF
    // chunks that follow the first one are walked too.
    if (startsLikeAVI(fd)) {
        walker.walk(kFirstChunk, fileSize, false);
    } else {
        // A lost header is damage, not a foreign file, when a whole frame follows soon.
        const std::optional<std::uint64_t> firstFrame =
            findWholeFrameChunk(fd, 0, std::min(fileSize, kDamagedStartSearch), isCancelled);
        if (!firstFrame) fail(VideoRepairError::notAVI);
        state.resynchronised = true;
        if (*firstFrame >= kFirstChunk && walker.chunkFitsAt(kFirstChunk, fileSize))
            walker.walk(kFirstChunk, fileSize, false);
        else
            walker.walk(*firstFrame, fileSize, true);
    }
    // Headers the walk could not reach for damage may still be there, before the first frame.
    if (state.resynchronised && (!state.hasRate() || !state.hasSize()) && !state.candidates.empty())
        takeSurvivingHeaders(fd, state.candidates.front().offset, state, isCancelled);

    const bool frameRateAssumed = !state.hasRate();
    if (state.rate == 0 || state.scale == 0) {
        if (state.microsecondsPerFrame != 0) {
            const std::uint32_t g = std::gcd(1'000'000u, state.microsecondsPerFrame);
            state.rate = 1'000'000u / g;
            state.scale = state.microsecondsPerFrame / g;
        } else {
            state.rate = 24;
            state.scale = 1;
        }
    }
    if (!state.hasSize()) {
        if (state.candidates.empty()) fail(VideoRepairError::invalidDimensions);
        const FrameCandidate& first = state.candidates.front();
        const JPEGDimensions dimensions = jpegDimensions(fd, first.offset, first.size);
        state.width = dimensions.width;
        state.height = dimensions.height;
        if (!state.hasSize()) fail(VideoRepairError::invalidDimensions);
    }
    if (state.rate == 0 || state.scale == 0) fail(VideoRepairError::invalidFrameRate);
    if (state.candidates.empty()) fail(VideoRepairError::noRecoverableFrames);

    // Frames that hold no whole JPEG are dropped and counted; the rest keep their file order.
    std::vector<AVIFrame> frames;
    frames.reserve(state.candidates.size());
    std::vector<std::uint8_t> tail;
    for (const FrameCandidate& candidate : state.candidates) {
        if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
        if (const std::optional<std::uint32_t> size = wholeJPEGSize(fd, candidate, tail))
            frames.push_back({candidate.offset, *size});
    }
    if (frames.empty()) fail(VideoRepairError::unsupportedVideo);

    AVIVideoInfo info;
    info.width = state.width;
    info.height = state.height;
    info.rate = state.rate;
    info.scale = state.scale;
    info.skippedFrames = static_cast<std::int64_t>(state.candidates.size() - frames.size());
    info.resynchronised = state.resynchronised;
    info.frameRateAssumed = frameRateAssumed;
    info.frames = std::move(frames);
    return info;
}

} // namespace reelmend
