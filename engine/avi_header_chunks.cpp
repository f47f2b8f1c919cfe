// SPDX-License-Identifier: GPL-3.0-or-later
#include "avi_header_chunks.h"

#include "byte_order.h"
#include "file_io.h"
#include "four_cc.h"
#include "internal_helpers.h"

#include <algorithm>
#include <numeric>

namespace reelmend {
namespace {

// Copies frame size and rate from header chunks into the shared scan state, leaving it untouched
// when a payload is too short. A caller that has located the headers can hand them over one by
// one, or a raw byte search finds them and feeds the same three readers. Later headers overwrite
// what earlier ones set, so file order decides which value stays, and a stream header must be read
// before its format because it tells whether the stream is video.
constexpr std::size_t kMainHeaderMinimum = 40;
constexpr std::size_t kStreamHeaderMinimum = 32;
constexpr std::size_t kStreamFormatMinimum = 20;
constexpr std::size_t kHeaderReadLimit = 64;
// The surviving headers are looked for in blocks of this size; consecutive blocks overlap by
// a chunk header, so none is missed at a boundary.
constexpr std::size_t kSearchBlockSize = 64 << 10;
// Header chunks are small; a larger size is a damaged one, or no header at all.
constexpr std::uint32_t kLargestHeaderChunk = 4096;

} // namespace

std::span<const std::uint8_t> AVIHeaderChunks::read(std::uint64_t payload, std::uint64_t avail,
                                                    std::size_t limit) {
    // limit must not exceed the 64 bytes of buffer_. The returned span points into that buffer, so
    // the next read overwrites it, and it is shorter than wanted when fewer bytes could be read.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(avail, limit));
    const std::size_t got = readAt(fd_, payload, std::span(buffer_).first(wanted));
    return std::span(buffer_).first(got);
}

void AVIHeaderChunks::mainHeader(std::uint64_t payload, std::uint64_t avail) {
    const auto bytes = read(payload, avail, 56);
    // The height field ends at byte 40, so a shorter payload cannot supply all three values.
    if (bytes.size() < kMainHeaderMinimum) return;
    state_.microsecondsPerFrame = readU32LE(bytes, 0);
    state_.width = readU32LE(bytes, 32);
    state_.height = readU32LE(bytes, 36);
}

void AVIHeaderChunks::streamHeader(std::uint64_t payload, std::uint64_t avail,
                                   bool& isVideoStream) {
    const auto bytes = read(payload, avail, kHeaderReadLimit);
    if (bytes.size() < kStreamHeaderMinimum) return;
    if (FourCC::fromBytes(bytes) == FourCC("vids")) isVideoStream = true;
    if (!isVideoStream) return; // audio and text streams have rates of their own
    const std::uint32_t scale = readU32LE(bytes, 20);
    const std::uint32_t rate = readU32LE(bytes, 24);
    // A zero in either field keeps the rate already in the state. Otherwise the pair is reduced:
    // 30000 over 1000 becomes 30 over 1.
    if (scale != 0 && rate != 0) {
        const std::uint32_t g = std::gcd(rate, scale);
        state_.rate = rate / g;
        state_.scale = scale / g;
    }
}

void AVIHeaderChunks::streamFormat(std::uint64_t payload, std::uint64_t avail) {
    const auto bytes = read(payload, avail, kHeaderReadLimit);
    if (bytes.size() < kStreamFormatMinimum) return;
    const std::int32_t width = readI32LE(bytes, 4);
    const std::int32_t height = readI32LE(bytes, 8);
    // A zero or negative width keeps the one found earlier, for example in the main header.
    if (width > 0) state_.width = static_cast<std::uint32_t>(width);
    // Bottom-up bitmaps give a negative height.
    if (height != 0)
        state_.height = height < 0 ? 0u - static_cast<std::uint32_t>(height)
                                   : static_cast<std::uint32_t>(height);
}

void AVIHeaderChunks::findSurviving(std::uint64_t from, std::uint64_t to,
                                    const CancellationTest& isCancelled) {
    // The 7 extra bytes complete a header that starts on the last offset of a block: one at 65535
    // ends at 65542.
    std::vector<std::uint8_t> block(kSearchBlockSize + 7);
    // Kept across blocks, so a format still belongs to its stream header when a block boundary
    // falls between them.
    bool isVideoStream = false;
    for (std::uint64_t at = from; at + 8 <= to; at += kSearchBlockSize) {
        if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), to - at));
        const std::size_t got = readAt(fd_, at, std::span(block).first(wanted));
        // Tries each byte offset, even inside a chunk just read, since damage can leave a header
        // anywhere.
        for (std::size_t i = 0; i + 8 <= got && i < kSearchBlockSize; ++i) {
            const FourCC id = FourCC::fromBytes(block, i);
            const bool main = id == FourCC("avih"), stream = id == FourCC("strh"),
                       format = id == FourCC("strf");
            if (!main && !stream && !format) continue;
            const std::uint32_t size = readU32LE(block, i + 4);
            const std::uint64_t payload = at + i + 8;
            if (size > kLargestHeaderChunk || payload + size > to) continue;
            if (main && size >= kMainHeaderMinimum) {
                mainHeader(payload, size);
            } else if (stream && size >= kStreamHeaderMinimum) {
                isVideoStream = false; // a new stream begins
                streamHeader(payload, size, isVideoStream);
            } else if (format && isVideoStream && size >= kStreamFormatMinimum) {
                streamFormat(payload, size);
            }
        }
        if (got < wanted) return;
    }
}

} // namespace reelmend
