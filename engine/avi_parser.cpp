// SPDX-License-Identifier: GPL-3.0-or-later
#include "avi_parser.h"

#include "byte_order.h"
#include "file_io.h"
#include "four_cc.h"
#include "internal_helpers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace reelmend {
namespace {

constexpr int kDeepestListLevel = 11;
constexpr std::uint64_t kChunkHeaderSize = 8;
constexpr std::uint32_t kJPEGHeaderReadLimit = 1 << 20;
// A damaged stretch is scanned in blocks of this size, so its cost is a read per block rather
// than one per byte.
constexpr std::size_t kScanBlockSize = 64 << 10;
// A frame header and the two bytes of the start-of-image marker after it.
constexpr std::size_t kScanWindow = kChunkHeaderSize + 2;
// How far back from a frame's end zero padding after the end-of-image marker is looked for.
constexpr std::uint32_t kPaddingLookBack = 4096;

// What the walk has found so far; starts all zero and empty.
struct AVIScanState {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate = 0;
    std::uint32_t scale = 0;
    std::uint32_t microsecondsPerFrame = 0;
    std::vector<AVIFrame> candidates;
    bool resynchronised = false;
};

// One chunk header, with its payload clamped to the range that encloses it.
struct ChunkHeader {
    FourCC id;
    std::uint64_t payload = 0; // offset of the first payload byte
    std::uint64_t avail = 0;   // payload bytes that really lie inside the enclosing range
    std::uint64_t next = 0;    // where the next sibling's header starts (may lie past end)
};

// A chunk that runs past the end of the range holding it, left behind when nothing after it in
// that range could be walked. Either its own size is damaged, or the size of the list around it
// is (a size written modulo 2^32 in a file over 4 GiB).
struct Overrun {
    std::uint64_t header = 0; // offset of the chunk's header
    std::uint64_t next = 0;   // where its declared size says the next chunk starts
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

// Chunk codes are printable ASCII; anything else is no chunk header but damage.
bool canBeChunkID(const FourCC& id) {
    return std::all_of(id.bytes().begin(), id.bytes().end(),
                       [](std::uint8_t c) { return c >= 0x20 && c <= 0x7E; });
}

// A frame chunk's payload never passes its own 32-bit size field, so this never cuts a real
// frame; it only keeps a fault in the walk from wrapping a size around.
std::uint32_t frameSize(std::uint64_t length) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(length, UINT32_MAX));
}

bool isStartOfFrameMarker(std::uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

class ChunkWalker {
public:
    ChunkWalker(int fd, AVIScanState& state, const CancellationTest& isCancelled)
        : fd_(fd)
        , state_(state)
        , isCancelled_(isCancelled) {}

    // Walks the chunks in [start, end). When a header there cannot be a chunk, or a chunk runs
    // past end, the rest of the range is scanned for the next frame chunk and the walk goes on
    // from it. Returns the chunk that ran past end when no such frame was found.
    std::optional<Overrun> walkChunks(std::uint64_t start, std::uint64_t end, int level) {
        if (level > kDeepestListLevel) return std::nullopt;
        std::uint64_t pos = start;
        std::optional<Overrun> inner; // left by the list walked just before pos
        for (;;) {
            checkCancelled();
            ChunkHeader chunk;
            const bool haveHeader = readChunkHeader(pos, end, chunk);
            const bool walkable = haveHeader && canBeChunkID(chunk.id) && chunk.next <= end;
            // What stops the walk right after a list whose last child ran past the list's end
            // means the list's own size was short: the walk goes on at that child.
            if (!walkable && inner && inner->next <= end && pos < end) {
                pos = rewindTo(*inner);
                inner.reset();
                continue;
            }
            inner.reset();
            if (!haveHeader) return std::nullopt;
            if (!canBeChunkID(chunk.id)) {
                const std::optional<std::uint64_t> resume = findFrameChunk(pos, end);
                if (!resume) return std::nullopt;
                pos = *resume;
                continue;
            }

            const std::size_t candidatesBefore = state_.candidates.size();
            bool enteredList = false;
            if (isListID(chunk.id) && chunk.avail >= 4) {
                const FourCC listType = readListType(chunk.payload);
                const std::uint64_t childrenEnd = chunk.payload + chunk.avail;
                if (listType == FourCC("strl")) {
                    readStreamList(chunk.payload + 4, childrenEnd);
                } else {
                    inner = walkChunks(chunk.payload + 4, childrenEnd, level + 1);
                    enteredList = true;
                }
            } else if (chunk.id == FourCC("avih") && chunk.avail >= 40) {
                readMainHeader(chunk);
            } else if (isFrameChunkID(chunk.id) && chunk.avail >= 5) {
                state_.candidates.push_back({chunk.payload, frameSize(chunk.avail)});
            }
            if (chunk.next <= end) {
                pos = chunk.next;
                continue;
            }

            // The chunk runs past the end of the range. A list entered has been walked (and
            // scanned) up to end already.
            const Overrun overrun{pos, chunk.next};
            if (enteredList) return overrun;
            const std::optional<std::uint64_t> resume = findFrameChunk(chunk.payload, end);
            if (!resume) return overrun;
            // A frame whose size was damaged ends where the next frame starts.
            if (state_.candidates.size() > candidatesBefore)
                state_.candidates.back().size = frameSize(*resume - chunk.payload);
            pos = *resume;
        }
    }

private:
    void checkCancelled() const {
        if (isCancelled_ && isCancelled_()) fail(VideoRepairError::cancelled);
    }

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
        // The pad byte of an odd-sized last chunk may be missing; nothing is lost without it.
        if (chunk.next == end + 1 && chunk.payload + size == end) chunk.next = end;
        return true;
    }

    // The walk goes back to the header of a chunk it first met inside a list that was too short;
    // what was found from there on is found again.
    std::uint64_t rewindTo(const Overrun& overrun) {
        std::erase_if(state_.candidates,
                      [&](const AVIFrame& frame) { return frame.offset > overrun.header; });
        state_.resynchronised = true;
        return overrun.header;
    }

    // The offset of the first plausible frame chunk header in [from, end): two digits and "dc"
    // or "db", a size that fits before end, and a payload that starts FF D8.
    std::optional<std::uint64_t> findFrameChunk(std::uint64_t from, std::uint64_t end) {
        scanBuffer_.resize(kScanBlockSize + kScanWindow);
        for (std::uint64_t block = from; block + kScanWindow <= end; block += kScanBlockSize) {
            checkCancelled();
            // Blocks overlap by a window, so a header across a block boundary is seen whole.
            const auto wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(kScanBlockSize + kScanWindow - 1, end - block));
            const std::size_t got = readAt(fd_, block, std::span(scanBuffer_).first(wanted));
            if (got < kScanWindow) return std::nullopt;
            const std::uint8_t* const bytes = scanBuffer_.data();
            // Positions i with a whole window in the buffer; the third byte of a code is 'd'.
            const std::size_t last = got - kScanWindow;
            std::size_t i = 0;
            while (i <= last) {
                const void* d = std::memchr(bytes + i + 2, 'd', last - i + 1);
                if (!d) break;
                i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(d) - bytes) - 2;
                const std::span<const std::uint8_t> window(bytes + i, kScanWindow);
                const std::uint64_t payload = block + i + kChunkHeaderSize;
                if (isFrameChunkID(FourCC::fromBytes(window)) &&
                    payload + readU32LE(window, 4) <= end && window[8] == 0xFF &&
                    window[9] == 0xD8) {
                    state_.resynchronised = true;
                    return block + i;
                }
                ++i;
            }
        }
        return std::nullopt;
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
            checkCancelled();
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
    const CancellationTest& isCancelled_;
    std::array<std::uint8_t, 64> headerBuffer_{};
    std::vector<std::uint8_t> scanBuffer_;
};

// The size of the whole JPEG image a candidate holds (start-of-image first, end-of-image
// last), or nothing when it holds none. Some writers pad each image with zero bytes after its
// end-of-image marker; the size then stops at the marker, so the padding is left out. Image
// data that was cut and then zero-filled has no end-of-image marker before the zeros and is
// still refused: FF D9 cannot occur inside entropy-coded data.
std::optional<std::uint32_t> wholeJPEGSize(int fd, const AVIFrame& frame,
                                           std::vector<std::uint8_t>& tail) {
    if (frame.size < 4 || !hasBytesAt(fd, frame.offset, 0xFF, 0xD8)) return std::nullopt;
    std::array<std::uint8_t, 2> last{};
    if (readAt(fd, frame.offset + frame.size - 2, last) != 2) return std::nullopt;
    if (last[0] == 0xFF && last[1] == 0xD9) return frame.size;
    if (last[1] != 0) return std::nullopt;

    const std::uint32_t window = std::min(frame.size, kPaddingLookBack);
    tail.resize(window);
    if (readAt(fd, frame.offset + frame.size - window, tail) != window) return std::nullopt;
    std::size_t kept = window;
    while (kept > 0 && tail[kept - 1] == 0) --kept;
    if (kept < 2 || tail[kept - 2] != 0xFF || tail[kept - 1] != 0xD9) return std::nullopt;
    const auto size = static_cast<std::uint32_t>(frame.size - (window - kept));
    if (size < 4) return std::nullopt;
    return size;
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
    if (fileSize < 12) fail(VideoRepairError::notAVI);
    std::array<std::uint8_t, 12> signature{};
    // The RIFF size is ignored: the walk runs to the real end of the file, so extension RIFF
    // chunks that follow the first one are walked too.
    if (readAt(fd, 0, signature) < signature.size() ||
        FourCC::fromBytes(signature, 0) != FourCC("RIFF") ||
        FourCC::fromBytes(signature, 8) != FourCC("AVI "))
        fail(VideoRepairError::notAVI);

    AVIScanState state;
    ChunkWalker(fd, state, isCancelled).walkChunks(12, fileSize, 0);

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

    // Frames that hold no whole JPEG are dropped and counted; the rest keep their file order.
    std::vector<AVIFrame> frames;
    frames.reserve(state.candidates.size());
    std::vector<std::uint8_t> tail;
    for (const AVIFrame& candidate : state.candidates) {
        if (isCancelled && isCancelled()) fail(VideoRepairError::cancelled);
        if (const std::optional<std::uint32_t> size = wholeJPEGSize(fd, candidate, tail))
            frames.push_back({candidate.offset, *size});
    }
    if (frames.empty()) fail(VideoRepairError::unsupportedVideo);

    const auto skipped = static_cast<std::int64_t>(state.candidates.size() - frames.size());
    return {state.width,       state.height, state.rate,          state.scale,
            std::move(frames), skipped,      state.resynchronised};
}

} // namespace reelmend
