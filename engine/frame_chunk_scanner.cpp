// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_chunk_scanner.h"

#include "avi_chunk_ids.h"
#include "byte_order.h"
#include "file_io.h"
#include "internal_helpers.h"

#include <algorithm>
#include <cstring>

namespace reelmend {
namespace {

constexpr std::size_t kScanBlockSize = 64 << 10;
// A frame header and the two bytes of the start-of-image marker after it.
constexpr std::size_t kScanWindow = kChunkHeaderSize + 2;

} // namespace

std::optional<FrameChunkScanner::Found> FrameChunkScanner::find(std::uint64_t from,
                                                                std::uint64_t end) {
    buffer_.resize(kScanBlockSize + kScanWindow);
    for (std::uint64_t block = from; block + kScanWindow <= end; block += kScanBlockSize) {
        if (isCancelled_ && isCancelled_()) fail(VideoRepairError::cancelled);
        // Blocks overlap by a window, so a header across a block boundary is seen whole.
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(kScanBlockSize + kScanWindow - 1, end - block));
        const std::size_t got = readAt(fd_, block, std::span(buffer_).first(wanted));
        if (got < kScanWindow) return std::nullopt;
        const std::uint8_t* const bytes = buffer_.data();
        // Positions i with a whole window in the buffer; the third byte of a code is 'd'.
        const std::size_t last = got - kScanWindow;
        std::size_t i = 0;
        while (i <= last) {
            const void* d = std::memchr(bytes + i + 2, 'd', last - i + 1);
            if (!d) break;
            i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(d) - bytes) - 2;
            const std::span<const std::uint8_t> window(bytes + i, kScanWindow);
            const std::uint64_t payload = block + i + kChunkHeaderSize;
            const std::uint32_t size = readU32LE(window, 4);
            if (isFrameChunkID(FourCC::fromBytes(window)) && payload + size <= end &&
                window[8] == 0xFF && window[9] == 0xD8)
                return Found{block + i, size};
            ++i;
        }
    }
    return std::nullopt;
}

} // namespace reelmend
