// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "avi_header_chunks.h"
#include "avi_scan_state.h"
#include "engine_types.h"
#include "four_cc.h"
#include "frame_chunk_scanner.h"

#include <array>
#include <cstdint>
#include <optional>

namespace reelmend {

// Walks the RIFF chunk tree of an AVI, collecting frame chunks and the header chunks the size
// and rate come from. Damage does not end the walk: where there is no chunk to follow, the
// bytes are scanned for the next frame chunk, starting where the damage may have begun.
class ChunkWalker {
public:
    ChunkWalker(int fd, AVIScanState& state, const CancellationTest& isCancelled)
        : fd_(fd)
        , state_(state)
        , isCancelled_(isCancelled)
        , headers_(fd, state)
        , scanner_(fd, isCancelled) {}

    // Walks the chunks in [start, end). inMovi says the range holds frames, so a chunk with a
    // code that is none of a movi list's is taken for a frame with a damaged code when it holds
    // a JPEG.
    void walk(std::uint64_t start, std::uint64_t end, bool inMovi) {
        walkChunks(start, end, 0, inMovi);
    }

    // True when a chunk header with a printable code whose size fits before end is at pos.
    bool chunkFitsAt(std::uint64_t pos, std::uint64_t end);

private:
    // The bytes after a chunk header that the read of the header takes along, enough for a
    // list type and a frame chunk header with its start-of-image marker behind it.
    static constexpr std::size_t kPeek = 14;
    // And the bytes before it, enough for the last two of a frame and its pad byte.
    static constexpr std::size_t kLookBack = 3;

    // One chunk header, with its payload clamped to the range that encloses it.
    struct ChunkHeader {
        std::uint64_t at = 0; // offset of the header
        FourCC id;
        std::uint32_t size = 0;    // as declared
        std::uint64_t payload = 0; // offset of the first payload byte
        std::uint64_t avail = 0;   // payload bytes that really lie inside the enclosing range
        std::uint64_t next = 0;    // where the next sibling's header starts (may lie past end)
        std::array<std::uint8_t, kPeek> peek{}; // the first payload bytes, peeked of them read
        std::size_t peeked = 0;
    };

    // A chunk that runs past the end of the range holding it, left behind when nothing after
    // it in that range could be walked. Either its own size is damaged, or the size of the list
    // around it is (a size written modulo 2^32 in a file over 4 GiB).
    struct Overrun {
        std::uint64_t header = 0;
        std::uint64_t next = 0;
    };

    // What the walk of a range met just before its current position; where damage there may
    // have begun.
    struct Previous {
        enum class Kind { none, frame, list, other } kind = Kind::none;
        std::uint64_t from = 0; // frame: its payload; list: its children; other: its header
    };

    // A range of chunks held by a chunk whose own code or size was damaged.
    struct Children {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };

    std::optional<Overrun> walkChunks(std::uint64_t start, std::uint64_t end, int level,
                                      bool inMovi);
    void readStreamList(std::uint64_t start, std::uint64_t end);
    bool readChunkHeader(std::uint64_t pos, std::uint64_t end, ChunkHeader& chunk);
    void noteFrameEnd(std::uint64_t pos, std::span<const std::uint8_t> before);
    void addCandidate(const ChunkHeader& chunk);
    std::optional<Children> damagedListOfFrames(const ChunkHeader& chunk, std::uint64_t end);
    bool peekedFrameChunk(const ChunkHeader& chunk, std::size_t at, std::uint64_t end) const;
    std::uint64_t scanStart(const Previous& previous, std::uint64_t pos) const;
    std::optional<std::uint64_t> resumeAfterDamage(std::uint64_t from, std::uint64_t end);
    std::uint64_t rewindTo(const Overrun& overrun);
    void checkCancelled() const;

    int fd_;
    AVIScanState& state_;
    const CancellationTest& isCancelled_;
    AVIHeaderChunks headers_;
    FrameChunkScanner scanner_;
};

} // namespace reelmend
