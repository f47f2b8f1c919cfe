#include "avi_parser.h"

#include "byte_order.h"
#include "file_io.h"
#include "four_cc.h"
#include "video_repair_error.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace reelmend {
namespace {

constexpr int kDeepestListLevel = 11;
constexpr std::uint64_t kChunkHeaderSize = 8;
constexpr std::uint32_t kJPEGHeaderReadLimit = 1 << 20;

// What the walk has found so far; starts all zero and empty.
struct AVIScanState {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate = 0;
    std::uint32_t scale = 0;
    std::uint32_t microsecondsPerFrame = 0;
    std::vector<AVIFrame> candidates;
};

// One chunk header, with its payload clamped to the range that encloses it.
struct ChunkHeader {
    FourCC id;
    std::uint64_t payload = 0; // offset of the first payload byte
    std::uint64_t avail = 0;   // payload bytes that really lie inside the enclosing range
    std::uint64_t next = 0;    // where the next sibling's header starts (may lie past end)
};

bool isListID(const FourCC& id) {
    return id == FourCC("LIST") || id == FourCC("RIFF");
}

bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// "00dc", "01db", "99dc": compressed or uncompressed video of any stream number.
bool isFrameChunkID(const FourCC& id) {
    return isDigit(id[0]) && isDigit(id[1]) &&
           ((id[2] == 'd' && id[3] == 'c') || (id[2] == 'd' && id[3] == 'b'));
}

bool isStartOfFrameMarker(std::uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

class ChunkWalker {
public:
    ChunkWalker(int fd, AVIScanState& state)
        : fd_(fd)
        , state_(state) {}

    void walkChunks(std::uint64_t start, std::uint64_t end, int level) {
        if (level > kDeepestListLevel) return;
        std::uint64_t pos = start;
        ChunkHeader chunk;
        while (readChunkHeader(pos, end, chunk)) {
            if (isListID(chunk.id) && chunk.avail >= 4) {
                const FourCC listType = readListType(chunk.payload);
                const std::uint64_t childrenEnd = chunk.payload + chunk.avail;
                if (listType == FourCC("strl"))
                    readStreamList(chunk.payload + 4, childrenEnd);
                else
                    walkChunks(chunk.payload + 4, childrenEnd, level + 1);
            } else if (chunk.id == FourCC("avih") && chunk.avail >= 40) {
                readMainHeader(chunk);
            } else if (isFrameChunkID(chunk.id) && chunk.avail >= 5) {
                state_.candidates.push_back(
                    {chunk.payload, static_cast<std::uint32_t>(chunk.avail)});
            }
            if (chunk.next > end) return;
            pos = chunk.next;
        }
    }

private:
    // False when no whole header fits in [pos, end) or the file ends inside it.
    bool readChunkHeader(std::uint64_t pos, std::uint64_t end, ChunkHeader& chunk) {
        if (pos + kChunkHeaderSize > end) return false;
        std::array<std::uint8_t, kChunkHeaderSize> header{};
        if (readAt(fd_, pos, header) < header.size()) return false;
        chunk.id = FourCC::fromBytes(header);
        std::uint64_t size = readU32LE(header, 4);
        chunk.payload = pos + kChunkHeaderSize;
        // A list whose size is still 0 was never patched by its writer: it runs to the end of
        // the range that holds it.
        const bool unfinishedList = isListID(chunk.id) && size == 0;
        if (unfinishedList) size = end - chunk.payload;
        chunk.avail = chunk.payload < end ? std::min(size, end - chunk.payload) : 0;
        chunk.next = unfinishedList ? end : chunk.payload + size + (size & 1);
        return true;
    }

    FourCC readListType(std::uint64_t at) {
        std::array<std::uint8_t, 4> type{};
        readAt(fd_, at, type); // a short read leaves the type empty
        return FourCC::fromBytes(type);
    }

    // Reads min(avail, limit) payload bytes of a header chunk.
    std::span<const std::uint8_t> readHeaderChunk(const ChunkHeader& chunk, std::size_t limit) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.avail, limit));
        const std::size_t got = readAt(fd_, chunk.payload, std::span(headerBuffer_).first(wanted));
        return std::span(headerBuffer_).first(got);
    }

    void readMainHeader(const ChunkHeader& chunk) {
        const auto bytes = readHeaderChunk(chunk, 56);
        if (bytes.size() < 40) return;
        state_.microsecondsPerFrame = readU32LE(bytes, 0);
        state_.width = readU32LE(bytes, 32);
        state_.height = readU32LE(bytes, 36);
    }

    void readStreamList(std::uint64_t start, std::uint64_t end) {
        bool isVideoStream = false;
        std::uint64_t pos = start;
        ChunkHeader chunk;
        while (readChunkHeader(pos, end, chunk)) {
            if (chunk.id == FourCC("strh") && chunk.avail >= 32) {
                readStreamHeader(chunk, isVideoStream);
            } else if (chunk.id == FourCC("strf") && isVideoStream && chunk.avail >= 20) {
                readStreamFormat(chunk);
            }
            if (chunk.next > end) return;
            pos = chunk.next;
        }
    }

    void readStreamHeader(const ChunkHeader& chunk, bool& isVideoStream) {
        const auto bytes = readHeaderChunk(chunk, 64);
        if (bytes.size() < 32) return;
        if (FourCC::fromBytes(bytes) == FourCC("vids")) isVideoStream = true;
        if (!isVideoStream) return; // audio and text streams have rates of their own
        const std::uint32_t scale = readU32LE(bytes, 20);
        const std::uint32_t rate = readU32LE(bytes, 24);
        if (scale != 0 && rate != 0) {
            const std::uint32_t g = std::gcd(rate, scale);
            state_.rate = rate / g;
            state_.scale = scale / g;
        }
    }

    void readStreamFormat(const ChunkHeader& chunk) {
        const auto bytes = readHeaderChunk(chunk, 64);
        if (bytes.size() < 20) return;
        const std::int32_t width = readI32LE(bytes, 4);
        const std::int32_t height = readI32LE(bytes, 8);
        if (width > 0) state_.width = static_cast<std::uint32_t>(width);
        // Bottom-up bitmaps give a negative height.
        if (height != 0)
            state_.height = height < 0 ? 0u - static_cast<std::uint32_t>(height)
                                       : static_cast<std::uint32_t>(height);
    }

    int fd_;
    AVIScanState& state_;
    std::array<std::uint8_t, 64> headerBuffer_{};
};

bool hasBytesAt(int fd, std::uint64_t offset, std::uint8_t first, std::uint8_t second) {
    std::array<std::uint8_t, 2> bytes{};
    return readAt(fd, offset, bytes) == 2 && bytes[0] == first && bytes[1] == second;
}

// A whole JPEG image: start-of-image first, end-of-image last.
bool isWholeJPEG(int fd, const AVIFrame& frame) {
    return frame.size >= 4 && hasBytesAt(fd, frame.offset, 0xFF, 0xD8) &&
           hasBytesAt(fd, frame.offset + frame.size - 2, 0xFF, 0xD9);
}

[[noreturn]] void fail(VideoRepairError error) {
    throw VideoRepairException(error);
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

AVIVideoInfo AVIParser::parse(const std::filesystem::path& inputURL) const {
    const FileDescriptor file = openRegularFileForReading(inputURL);
    if (!file.isOpen()) fail(VideoRepairError::cannotOpenInput);
    const int fd = file.get();

    const std::uint64_t fileSize = sizeBySeekingToEnd(fd);
    if (fileSize < 12) fail(VideoRepairError::notAVI);
    std::array<std::uint8_t, 12> signature{};
    // The RIFF size is ignored: the walk runs to the real end of the file, so extension RIFF
    // chunks that follow the first one are walked too.
    if (readAt(fd, 0, signature) < signature.size() ||
        FourCC::fromBytes(signature, 0) != FourCC("RIFF") ||
        FourCC::fromBytes(signature, 8) != FourCC("AVI "))
        fail(VideoRepairError::notAVI);

    AVIScanState state;
    ChunkWalker(fd, state).walkChunks(12, fileSize, 0);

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
    if (state.width == 0 || state.height == 0) {
        if (state.candidates.empty()) fail(VideoRepairError::invalidDimensions);
        const AVIFrame& first = state.candidates.front();
        const JPEGDimensions dimensions = jpegDimensions(fd, first.offset, first.size);
        state.width = dimensions.width;
        state.height = dimensions.height;
        if (state.width == 0 || state.height == 0) fail(VideoRepairError::invalidDimensions);
    }
    if (state.rate == 0 || state.scale == 0) fail(VideoRepairError::invalidFrameRate);
    if (state.candidates.empty()) fail(VideoRepairError::noRecoverableFrames);

    // Cut or padded frames are dropped without a word; the rest keep their file order.
    std::erase_if(state.candidates,
                  [fd](const AVIFrame& frame) { return !isWholeJPEG(fd, frame); });
    if (state.candidates.empty()) fail(VideoRepairError::unsupportedVideo);

    return {state.width, state.height, state.rate, state.scale, std::move(state.candidates)};
}

} // namespace reelmend
