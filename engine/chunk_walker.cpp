// SPDX-License-Identifier: GPL-3.0-or-later
#include "chunk_walker.h"

#include "avi_chunk_ids.h"
#include "byte_order.h"
#include "file_io.h"
#include "internal_helpers.h"

#include <algorithm>

namespace reelmend {
namespace {

constexpr int kDeepestListLevel = 11;
// The smallest frame chunk payload taken: a JPEG needs more than its two markers.
constexpr std::uint64_t kSmallestFrame = 5;

// A frame chunk's payload never passes its own 32-bit size field, so this never cuts a real
// frame; it only keeps a fault in the walk from wrapping a size around.
std::uint32_t frameSize(std::uint64_t length) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(length, UINT32_MAX));
}

} // namespace

void ChunkWalker::checkCancelled() const {
    if (isCancelled_ && isCancelled_()) fail(VideoRepairError::cancelled);
}

// Returns the chunk that ran past end when nothing after it in the range could be found.
std::optional<ChunkWalker::Overrun> ChunkWalker::walkChunks(std::uint64_t start, std::uint64_t end,
                                                            int level, bool inMovi) {
    if (level > kDeepestListLevel) return std::nullopt;
    std::uint64_t pos = start;
    std::optional<Overrun> inner; // left by the list walked just before pos
    Previous previous;
    for (;;) {
        checkCancelled();
        ChunkHeader chunk;
        const bool haveHeader = readChunkHeader(pos, end, chunk);
        const bool printable = haveHeader && canBeChunkID(chunk.id);
        // What stops the walk right after a list whose last child ran past the list's end
        // means the list's own size was short: the walk goes on at that child.
        if ((!printable || chunk.next > end) && inner && inner->next <= end && pos < end) {
            pos = rewindTo(*inner);
            inner.reset();
            previous = {};
            continue;
        }
        inner.reset();
        if (!printable) {
            // No chunk here. At the very end of the range that is no damage, unless a frame
            // came just before: its size may have been wrong.
            if (!haveHeader && (pos >= end || previous.kind != Previous::Kind::frame))
                return std::nullopt;
            const std::optional<std::uint64_t> resume =
                resumeAfterDamage(scanStart(previous, pos), end);
            if (!resume) return std::nullopt;
            pos = *resume;
            previous = {};
            continue;
        }

        Previous here{Previous::Kind::other, chunk.at};
        bool walkedChildren = false;
        if (isListID(chunk.id) && chunk.avail >= 4) {
            const FourCC type = chunk.peeked >= 4 ? FourCC::fromBytes(chunk.peek) : FourCC();
            const std::uint64_t childrenEnd = chunk.payload + chunk.avail;
            if (type == FourCC("strl")) {
                readStreamList(chunk.payload + 4, childrenEnd);
            } else {
                inner = walkChunks(chunk.payload + 4, childrenEnd, level + 1,
                                   inMovi || type == FourCC("movi"));
                walkedChildren = true;
            }
            here = {Previous::Kind::list, chunk.payload + 4};
        } else if (chunk.id == FourCC("avih")) {
            headers_.mainHeader(chunk.payload, chunk.avail);
        } else if (isFrameChunkID(chunk.id) && chunk.avail >= kSmallestFrame) {
            addCandidate(chunk);
            here = {Previous::Kind::frame, chunk.payload};
        } else if (const std::optional<Children> children = damagedListOfFrames(chunk, end)) {
            state_.resynchronised = true;
            inner = walkChunks(children->begin, children->end, level + 1, true);
            walkedChildren = true;
            // A size too small to hold even the list type: the list ran to the end of its range.
            if (children->end > chunk.payload + chunk.avail) chunk.next = children->end;
            here = {Previous::Kind::list, children->begin};
        } else if (inMovi && !isKnownMoviChunkID(chunk.id) && chunk.avail >= kSmallestFrame &&
                   chunk.peeked >= 2 && chunk.peek[0] == 0xFF && chunk.peek[1] == 0xD8) {
            // A frame whose code was damaged ("00dC"); it is kept if it holds a whole JPEG.
            state_.resynchronised = true;
            addCandidate(chunk);
            here = {Previous::Kind::frame, chunk.payload};
        }
        if (chunk.next <= end) {
            pos = chunk.next;
            previous = here;
            continue;
        }

        // The chunk runs past the end of the range. A list entered has been walked (and
        // scanned) up to end already. A frame's size, or the list's around it, was damaged: the
        // next frame may start inside its payload. Any other chunk may be no chunk at all but
        // damage that looks like one, with a real header starting inside its 8 bytes.
        const Overrun overrun{chunk.at, chunk.next};
        if (walkedChildren) return overrun;
        const std::uint64_t from =
            here.kind == Previous::Kind::frame ? chunk.payload : scanStart(previous, pos);
        const std::optional<std::uint64_t> resume = resumeAfterDamage(from, end);
        if (!resume) return overrun;
        pos = *resume;
        previous = {};
    }
}

bool ChunkWalker::chunkFitsAt(std::uint64_t pos, std::uint64_t end) {
    ChunkHeader chunk;
    return readChunkHeader(pos, end, chunk) && canBeChunkID(chunk.id) && chunk.next <= end;
}

// Where a scan for the next frame starts when the walk of a range finds no chunk at pos. When
// a frame came just before, its size may have been wrong either way, so the scan starts inside
// it and finds the next frame even when it begins before pos. After any other chunk, whose size
// may have been wrong too, it starts in that chunk's header; after a list, past what its walk
// found already; at the start of a range, just after pos.
std::uint64_t ChunkWalker::scanStart(const Previous& previous, std::uint64_t pos) const {
    std::uint64_t from = pos + 1;
    switch (previous.kind) {
    case Previous::Kind::none:
        break;
    case Previous::Kind::frame:
        from = previous.from;
        break;
    case Previous::Kind::other:
        from = previous.from + 1;
        break;
    case Previous::Kind::list: {
        from = previous.from;
        if (!state_.candidates.empty()) {
            from = std::max(from, state_.candidates.back().end());
        }
        break;
    }
    }
    return std::min(from, pos + 1);
}

// The next frame chunk in [from, end). A frame found to start inside the frame before it ends
// that frame there: its size was damaged.
std::optional<std::uint64_t> ChunkWalker::resumeAfterDamage(std::uint64_t from, std::uint64_t end) {
    const std::optional<FrameChunkScanner::Found> found = scanner_.find(from, end);
    if (!found) return std::nullopt;
    state_.resynchronised = true;
    if (!state_.candidates.empty()) {
        FrameCandidate& last = state_.candidates.back();
        if (last.offset < found->header && found->header < last.end())
            last.resize(frameSize(found->header - last.offset));
    }
    return found->header;
}

// The walk goes back to the header of a chunk it first met inside a list that was too short;
// what was found from there on is found again.
std::uint64_t ChunkWalker::rewindTo(const Overrun& overrun) {
    std::erase_if(state_.candidates, [&](const FrameCandidate& candidate) {
        return candidate.offset > overrun.header;
    });
    state_.resynchronised = true;
    return overrun.header;
}

// Each header is read with the bytes around it: the last two of the chunk before it (the end of
// a frame, which then needs no read of its own when it is checked) and the first of its own
// payload. False when no whole header fits in [pos, end) or the file ends inside it.
bool ChunkWalker::readChunkHeader(std::uint64_t pos, std::uint64_t end, ChunkHeader& chunk) {
    if (pos + kChunkHeaderSize > end) return false;
    std::array<std::uint8_t, kLookBack + kChunkHeaderSize + kPeek> bytes{};
    const auto back = static_cast<std::size_t>(std::min<std::uint64_t>(pos, kLookBack));
    const std::size_t got =
        readAt(fd_, pos - back, std::span(bytes).first(back + kChunkHeaderSize + kPeek));
    if (got < back + kChunkHeaderSize) return false;
    noteFrameEnd(pos, std::span(bytes).first(back));

    const std::span<const std::uint8_t> header = std::span(bytes).subspan(back);
    chunk.at = pos;
    chunk.id = FourCC::fromBytes(header);
    chunk.size = readU32LE(header, 4);
    chunk.payload = pos + kChunkHeaderSize;
    chunk.peeked = got - back - kChunkHeaderSize;
    std::copy_n(header.begin() + kChunkHeaderSize, chunk.peeked, chunk.peek.begin());
    std::uint64_t size = chunk.size;
    // A list whose size is still 0 was never patched by its writer: it runs to the end of the
    // range that holds it.
    const bool unfinishedList = isListID(chunk.id) && size == 0;
    if (unfinishedList) size = end - chunk.payload;
    chunk.avail = chunk.payload < end ? std::min(size, end - chunk.payload) : 0;
    chunk.next = unfinishedList ? end : chunk.payload + size + (size & 1);
    // The pad byte of an odd-sized last chunk may be missing; nothing is lost without it.
    if (chunk.next == end + 1 && chunk.payload + size == end) chunk.next = end;
    return true;
}

// Keeps the last two bytes of the latest frame when they lie just before the header at pos,
// with or without a pad byte between.
void ChunkWalker::noteFrameEnd(std::uint64_t pos, std::span<const std::uint8_t> before) {
    if (state_.candidates.empty()) return;
    FrameCandidate& candidate = state_.candidates.back();
    const std::uint64_t frameEnd = candidate.end();
    if (candidate.lastKnown || frameEnd > pos || pos - frameEnd > 1 ||
        frameEnd < pos - before.size() + 2)
        return;
    const std::size_t at = before.size() - static_cast<std::size_t>(pos - frameEnd) - 2;
    candidate.last = {before[at], before[at + 1]};
    candidate.lastKnown = true;
}

void ChunkWalker::addCandidate(const ChunkHeader& chunk) {
    FrameCandidate candidate;
    candidate.offset = chunk.payload;
    candidate.size = frameSize(chunk.avail);
    if (chunk.peeked >= 2) {
        candidate.first = {chunk.peek[0], chunk.peek[1]};
        candidate.firstKnown = true;
    }
    state_.candidates.push_back(candidate);
}

// Whether the peeked payload bytes of chunk hold, from at on, a frame chunk header whose
// payload fits before end and starts FF D8.
bool ChunkWalker::peekedFrameChunk(const ChunkHeader& chunk, std::size_t at,
                                   std::uint64_t end) const {
    if (chunk.peeked < at + kChunkHeaderSize + 2) return false;
    const std::span<const std::uint8_t> bytes = std::span(chunk.peek).subspan(at);
    return isFrameChunkID(FourCC::fromBytes(bytes)) &&
           chunk.payload + at + kChunkHeaderSize + readU32LE(bytes, 4) <= end && bytes[8] == 0xFF &&
           bytes[9] == 0xD8;
}

// A chunk whose code or size was damaged but which holds frames: a list, or a chunk of no known
// code, whose payload starts with the list type "movi"; or a chunk of no known code whose payload
// starts with a frame chunk (right away, or after a list type). A size that cannot even hold the
// list type was damaged too; the list then runs to the end of its range.
std::optional<ChunkWalker::Children> ChunkWalker::damagedListOfFrames(const ChunkHeader& chunk,
                                                                      std::uint64_t end) {
    if (chunk.peeked < 4 || chunk.payload + 4 > end) return std::nullopt;
    const bool list = isListID(chunk.id);
    // Filler, sound or an index may well hold bytes that look like frames (an editor's leftover):
    // a chunk whose code is known is what its code says.
    if (!list && isKnownChunkID(chunk.id)) return std::nullopt;
    if (FourCC::fromBytes(chunk.peek) == FourCC("movi")) {
        const std::uint64_t childrenEnd = chunk.size < 4 ? end : chunk.payload + chunk.avail;
        return Children{chunk.payload + 4, childrenEnd};
    }
    if (list) return std::nullopt;
    const std::uint64_t childrenEnd = chunk.payload + chunk.avail;
    if (peekedFrameChunk(chunk, 4, childrenEnd)) return Children{chunk.payload + 4, childrenEnd};
    if (peekedFrameChunk(chunk, 0, childrenEnd)) return Children{chunk.payload, childrenEnd};
    return std::nullopt;
}

void ChunkWalker::readStreamList(std::uint64_t start, std::uint64_t end) {
    bool isVideoStream = false;
    std::uint64_t pos = start;
    ChunkHeader chunk;
    while (readChunkHeader(pos, end, chunk)) {
        checkCancelled();
        if (chunk.id == FourCC("strh")) {
            headers_.streamHeader(chunk.payload, chunk.avail, isVideoStream);
        } else if (chunk.id == FourCC("strf") && isVideoStream) {
            headers_.streamFormat(chunk.payload, chunk.avail);
        }
        if (chunk.next > end) return;
        pos = chunk.next;
    }
}

} // namespace reelmend
