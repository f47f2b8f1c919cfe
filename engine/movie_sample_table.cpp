// SPDX-License-Identifier: GPL-3.0-or-later
#include "movie_sample_table.h"

#include "byte_order.h"
#include "file_io.h"
#include "four_cc.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <utility>
#include <vector>

namespace reelmend {
namespace {

// The payload of one atom: the bytes after its header, inside what its parent holds.
struct Atom {
    FourCC type;
    std::uint64_t begin = 0; // first payload byte
    std::uint64_t end = 0;   // one past the last payload byte
};

// Walks atoms by their headers. Every size is checked against the parent before it is used, so
// a damaged or truncated file ends the walk instead of sending it outside the atom.
class AtomReader {
public:
    explicit AtomReader(int fd)
        : fd_(fd) {}

    // The atom whose header starts at offset in a parent that ends at end; nothing when the
    // header does not fit or declares more than the parent holds.
    std::optional<Atom> atomAt(std::uint64_t offset, std::uint64_t end) const {
        if (offset > end || end - offset < 8) return std::nullopt;
        std::array<std::uint8_t, 16> header{};
        const std::size_t got =
            readAt(fd_, offset, std::span(header).first(std::min<std::uint64_t>(16, end - offset)));
        if (got < 8) return std::nullopt;
        std::uint64_t size = readU32BE(header, 0);
        std::uint64_t headerSize = 8;
        if (size == 1) { // the 64-bit size follows the type
            if (got < 16) return std::nullopt;
            size = readU64BE(header, 8);
            headerSize = 16;
        } else if (size == 0) { // runs to the end of its parent
            size = end - offset;
        }
        if (size < headerSize || size > end - offset) return std::nullopt;
        return Atom{FourCC::fromBytes(header, 4), offset + headerSize, offset + size};
    }

    std::optional<Atom> child(const Atom& parent, FourCC type) const {
        return nextChild(parent, parent.begin, type);
    }

    // The first child of that type whose header starts at or after from.
    std::optional<Atom> nextChild(const Atom& parent, std::uint64_t from, FourCC type) const {
        for (std::uint64_t at = from;;) {
            const std::optional<Atom> atom = atomAt(at, parent.end);
            if (!atom) return std::nullopt;
            if (atom->type == type) return atom;
            at = atom->end;
        }
    }

    std::optional<std::uint32_t> u32(const Atom& within, std::uint64_t offset) const {
        std::array<std::uint8_t, 4> bytes{};
        if (!fits(within, offset, bytes.size()) || readAt(fd_, offset, bytes) != bytes.size())
            return std::nullopt;
        return readU32BE(bytes, 0);
    }

    std::optional<std::uint64_t> u64(const Atom& within, std::uint64_t offset) const {
        std::array<std::uint8_t, 8> bytes{};
        if (!fits(within, offset, bytes.size()) || readAt(fd_, offset, bytes) != bytes.size())
            return std::nullopt;
        return readU64BE(bytes, 0);
    }

    // The sum of count 32-bit numbers from offset on, read a block at a time.
    std::optional<std::uint64_t> sumU32(const Atom& within, std::uint64_t offset,
                                        std::uint64_t count) const {
        if (count > (within.end - within.begin) / 4 || !fits(within, offset, count * 4))
            return std::nullopt;
        std::array<std::uint8_t, 4096> block{};
        std::uint64_t sum = 0;
        for (std::uint64_t left = count; left > 0;) {
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left, 1024));
            const std::span<std::uint8_t> into = std::span(block).first(take * 4);
            if (readAt(fd_, offset, into) != into.size()) return std::nullopt;
            for (std::size_t i = 0; i < take; ++i) sum += readU32BE(into, i * 4);
            offset += into.size();
            left -= take;
        }
        return sum;
    }

    // count 32-bit numbers from offset on, read a block at a time; nothing when they pass
    // the atom, so the count is never trusted further than the bytes really there.
    std::optional<std::vector<std::uint32_t>> u32Table(const Atom& within, std::uint64_t offset,
                                                       std::uint64_t count) const {
        if (count > (within.end - within.begin) / 4 || !fits(within, offset, count * 4))
            return std::nullopt;
        std::vector<std::uint32_t> values;
        values.reserve(static_cast<std::size_t>(count));
        std::array<std::uint8_t, 4096> block{};
        for (std::uint64_t left = count; left > 0;) {
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left, 1024));
            const std::span<std::uint8_t> into = std::span(block).first(take * 4);
            if (readAt(fd_, offset, into) != into.size()) return std::nullopt;
            for (std::size_t i = 0; i < take; ++i) values.push_back(readU32BE(into, i * 4));
            offset += into.size();
            left -= take;
        }
        return values;
    }

private:
    static bool fits(const Atom& within, std::uint64_t offset, std::uint64_t length) {
        return offset >= within.begin && offset <= within.end && within.end - offset >= length;
    }

    int fd_;
};

bool isVideoTrack(const AtomReader& reader, const Atom& media) {
    const std::optional<Atom> handler = reader.child(media, "hdlr");
    // version and flags, component type, then the component subtype
    const std::optional<std::uint32_t> subtype =
        handler ? reader.u32(*handler, handler->begin + 8) : std::nullopt;
    return subtype == readU32BE(FourCC("vide").bytes(), 0);
}

// The last sample is the last one of the last chunk: its offset is that chunk's offset plus the
// sizes of the samples before it in the chunk.
std::optional<MovieSample> lastSample(const AtomReader& reader, const Atom& sampleTable,
                                      std::uint64_t fileSize) {
    const std::optional<Atom> sizes = reader.child(sampleTable, "stsz");
    const std::optional<Atom> chunks = reader.child(sampleTable, "stsc");
    std::optional<Atom> offsets = reader.child(sampleTable, "co64");
    const bool wideOffsets = offsets.has_value();
    if (!wideOffsets) offsets = reader.child(sampleTable, "stco");
    if (!sizes || !chunks || !offsets) return std::nullopt;

    // stsz: version and flags, one size for all samples (0 when they vary), count, sizes
    const std::optional<std::uint32_t> commonSize = reader.u32(*sizes, sizes->begin + 4);
    const std::optional<std::uint32_t> sampleCount = reader.u32(*sizes, sizes->begin + 8);
    const std::uint64_t sizeTable = sizes->begin + 12;
    // stsc: version and flags, entry count, then (first chunk, samples per chunk, description)
    const std::optional<std::uint32_t> runCount = reader.u32(*chunks, chunks->begin + 4);
    // stco and co64: version and flags, entry count, offsets
    const std::optional<std::uint32_t> chunkCount = reader.u32(*offsets, offsets->begin + 4);
    if (!commonSize || !sampleCount || !runCount || !chunkCount || *sampleCount == 0 ||
        *runCount == 0 || *chunkCount == 0)
        return std::nullopt;

    const std::uint64_t lastRun = chunks->begin + 8 + 12 * std::uint64_t{*runCount - 1};
    const std::optional<std::uint32_t> firstChunk = reader.u32(*chunks, lastRun);
    const std::optional<std::uint32_t> perChunk = reader.u32(*chunks, lastRun + 4);
    if (!firstChunk || !perChunk || *firstChunk == 0 || *firstChunk > *chunkCount ||
        *perChunk == 0 || *perChunk > *sampleCount)
        return std::nullopt;

    const std::uint64_t lastChunkEntry = offsets->begin + 8;
    const std::uint64_t lastIndex = std::uint64_t{*chunkCount} - 1;
    std::optional<std::uint64_t> chunkOffset;
    if (wideOffsets)
        chunkOffset = reader.u64(*offsets, lastChunkEntry + 8 * lastIndex);
    else if (const std::optional<std::uint32_t> narrow =
                 reader.u32(*offsets, lastChunkEntry + 4 * lastIndex))
        chunkOffset = *narrow;
    const std::uint64_t before = std::uint64_t{*perChunk} - 1; // samples ahead of it in the chunk
    const std::uint64_t firstOfChunk = std::uint64_t{*sampleCount} - *perChunk;
    const std::optional<std::uint64_t> sizeBefore =
        *commonSize != 0 ? std::optional(before * *commonSize)
                         : reader.sumU32(*sizes, sizeTable + 4 * firstOfChunk, before);
    const std::optional<std::uint32_t> size =
        *commonSize != 0 ? commonSize
                         : reader.u32(*sizes, sizeTable + 4 * (std::uint64_t{*sampleCount} - 1));
    if (!chunkOffset || !sizeBefore || !size || *size == 0) return std::nullopt;

    if (*chunkOffset > fileSize || fileSize - *chunkOffset < *sizeBefore) return std::nullopt;
    const std::uint64_t offset = *chunkOffset + *sizeBefore;
    if (fileSize - offset < *size) return std::nullopt;
    return MovieSample{offset, *size};
}

// The chunk offsets of a sample table, from co64 or stco.
std::optional<std::vector<std::uint64_t>> chunkOffsets(const AtomReader& reader,
                                                       const Atom& sampleTable) {
    // stco and co64: version and flags, entry count, offsets
    if (const std::optional<Atom> wide = reader.child(sampleTable, "co64")) {
        const std::optional<std::uint32_t> count = reader.u32(*wide, wide->begin + 4);
        const std::optional<std::vector<std::uint32_t>> halves =
            count ? reader.u32Table(*wide, wide->begin + 8, std::uint64_t{*count} * 2)
                  : std::nullopt;
        if (!halves) return std::nullopt;
        std::vector<std::uint64_t> offsets(*count);
        for (std::size_t i = 0; i < offsets.size(); ++i)
            offsets[i] = std::uint64_t{(*halves)[2 * i]} << 32 | (*halves)[2 * i + 1];
        return offsets;
    }
    const std::optional<Atom> narrow = reader.child(sampleTable, "stco");
    const std::optional<std::uint32_t> count =
        narrow ? reader.u32(*narrow, narrow->begin + 4) : std::nullopt;
    const std::optional<std::vector<std::uint32_t>> offsets =
        count ? reader.u32Table(*narrow, narrow->begin + 8, *count) : std::nullopt;
    if (!offsets) return std::nullopt;
    return std::vector<std::uint64_t>(offsets->begin(), offsets->end());
}

// Lays the samples out chunk by chunk: each chunk's samples follow its offset back to back,
// as many as the run of sample-to-chunk entries that covers the chunk gives.
std::optional<std::vector<MovieSample>>
allSamples(const AtomReader& reader, const Atom& sampleTable, std::uint64_t fileSize) {
    const std::optional<Atom> sizes = reader.child(sampleTable, "stsz");
    const std::optional<Atom> chunks = reader.child(sampleTable, "stsc");
    if (!sizes || !chunks) return std::nullopt;
    // stsz: version and flags, one size for all samples (0 when they vary), count, sizes
    const std::optional<std::uint32_t> commonSize = reader.u32(*sizes, sizes->begin + 4);
    const std::optional<std::uint32_t> sampleCount = reader.u32(*sizes, sizes->begin + 8);
    if (!commonSize || !sampleCount) return std::nullopt;
    std::optional<std::vector<std::uint32_t>> sampleSizes;
    if (*commonSize == 0) {
        sampleSizes = reader.u32Table(*sizes, sizes->begin + 12, *sampleCount);
        if (!sampleSizes) return std::nullopt;
    }
    // stsc: version and flags, entry count, then (first chunk, samples per chunk, description)
    const std::optional<std::uint32_t> runCount = reader.u32(*chunks, chunks->begin + 4);
    const std::optional<std::vector<std::uint32_t>> runs =
        runCount ? reader.u32Table(*chunks, chunks->begin + 8, std::uint64_t{*runCount} * 3)
                 : std::nullopt;
    const std::optional<std::vector<std::uint64_t>> offsets = chunkOffsets(reader, sampleTable);
    if (!runs || !offsets) return std::nullopt;

    std::vector<MovieSample> samples;
    std::uint32_t next = 0; // the sample number the next chunk starts with
    for (std::size_t run = 0; run < *runCount && next < *sampleCount; ++run) {
        const std::uint64_t firstChunk = (*runs)[3 * run];
        const std::uint32_t perChunk = (*runs)[3 * run + 1];
        const std::uint64_t endChunk =
            run + 1 < *runCount ? (*runs)[3 * run + 3] : std::uint64_t{offsets->size()} + 1;
        // Chunks are numbered from 1, and each run starts after the one before it.
        if (firstChunk == 0 || endChunk <= firstChunk || endChunk > offsets->size() + 1)
            return samples;
        for (std::uint64_t chunk = firstChunk; chunk < endChunk && next < *sampleCount; ++chunk) {
            std::uint64_t offset = (*offsets)[chunk - 1];
            for (std::uint32_t i = 0; i < perChunk && next < *sampleCount; ++i, ++next) {
                const std::uint32_t size = sampleSizes ? (*sampleSizes)[next] : *commonSize;
                if (offset > fileSize || fileSize - offset < size) return samples;
                if (size > 0) samples.push_back({offset, size});
                offset += size;
            }
        }
    }
    return samples;
}

// The sample table of the first video track, with the media atom that holds it.
struct VideoMedia {
    Atom media;
    Atom sampleTable;
};

std::optional<VideoMedia> firstVideoMedia(const AtomReader& reader, std::uint64_t fileSize) {
    const Atom whole{FourCC{}, 0, fileSize};
    const std::optional<Atom> movie = reader.child(whole, "moov");
    if (!movie) return std::nullopt;
    for (std::optional<Atom> track = reader.child(*movie, "trak"); track;
         track = reader.nextChild(*movie, track->end, "trak")) {
        const std::optional<Atom> media = reader.child(*track, "mdia");
        if (!media || !isVideoTrack(reader, *media)) continue;
        const std::optional<Atom> info = reader.child(*media, "minf");
        const std::optional<Atom> sampleTable = info ? reader.child(*info, "stbl") : info;
        if (!sampleTable) return std::nullopt;
        return VideoMedia{*media, *sampleTable};
    }
    return std::nullopt;
}

} // namespace

std::optional<MovieSample> lastVideoSample(const std::filesystem::path& movieURL) noexcept {
    try {
        const FileDescriptor file = openRegularFileForReading(movieURL);
        if (!file.isOpen()) return std::nullopt;
        const std::uint64_t fileSize = sizeBySeekingToEnd(file.get());
        const AtomReader reader(file.get());
        const std::optional<VideoMedia> video = firstVideoMedia(reader, fileSize);
        return video ? lastSample(reader, video->sampleTable, fileSize) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt; // a failing seek or read
    }
}

std::optional<MovieVideoTrack> videoTrackSamples(const std::filesystem::path& movieURL) noexcept {
    try {
        const FileDescriptor file = openRegularFileForReading(movieURL);
        if (!file.isOpen()) return std::nullopt;
        const std::uint64_t fileSize = sizeBySeekingToEnd(file.get());
        const AtomReader reader(file.get());
        const std::optional<VideoMedia> video = firstVideoMedia(reader, fileSize);
        if (!video) return std::nullopt;

        MovieVideoTrack track;
        // mdhd (version 0): version and flags, creation and modification times, time scale;
        // version 1 has 64-bit times
        if (const std::optional<Atom> header = reader.child(video->media, "mdhd")) {
            const std::optional<std::uint32_t> versionAndFlags = reader.u32(*header, header->begin);
            const std::uint64_t at = versionAndFlags && *versionAndFlags >> 24 == 1 ? 20 : 12;
            track.timeScale = reader.u32(*header, header->begin + at).value_or(0);
        }
        // stts: version and flags, entry count, then (sample count, sample duration)
        if (const std::optional<Atom> times = reader.child(video->sampleTable, "stts"))
            track.sampleDuration = reader.u32(*times, times->begin + 12).value_or(0);
        // stsd: version and flags, entry count, then each description's size and format
        if (const std::optional<Atom> descriptions = reader.child(video->sampleTable, "stsd")) {
            std::array<std::uint8_t, 4> format{};
            if (descriptions->end - descriptions->begin >= 16 &&
                readAt(file.get(), descriptions->begin + 12, format) == format.size())
                track.format = FourCC::fromBytes(format);
        }
        std::optional<std::vector<MovieSample>> samples =
            allSamples(reader, video->sampleTable, fileSize);
        if (!samples) return std::nullopt;
        track.samples = std::move(*samples);
        return track;
    } catch (const std::exception&) {
        return std::nullopt; // a failing seek or read, or a table too large for memory
    }
}

} // namespace reelmend
