// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/avi_surgery.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Finds the chunks of an AVI and damages the file in place. walk collects the chunks recursively,
// allChunks and frameChunks hand out that list, and the damaging functions take from it the
// offsets at which they cut or overwrite. Locations describe the file at the time of the call, so
// those gathered before a cut may lie past the new end.
bool isFrameID(const std::string& id) {
    return id.size() == 4 && std::isdigit(static_cast<unsigned char>(id[0])) &&
           std::isdigit(static_cast<unsigned char>(id[1])) && id[2] == 'd' &&
           (id[3] == 'c' || id[3] == 'b');
}

void walk(std::ifstream& in, std::uint64_t pos, std::uint64_t end,
          std::vector<ChunkLocation>& out) {
    while (pos + 8 <= end) {
        std::array<char, 8> header{};
        // A nested walk that hit the end of the file leaves the stream failed, and seekg would
        // then do nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(header.data(), header.size())) return;
        const std::string id(header.data(), 4);
        // The size is little-endian. Going through unsigned char keeps bytes of 0x80 and up from
        // being sign-extended into the higher bits.
        const std::uint32_t size =
            static_cast<std::uint32_t>(static_cast<unsigned char>(header[4])) |
            static_cast<std::uint32_t>(static_cast<unsigned char>(header[5])) << 8 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(header[6])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(header[7])) << 24;
        out.push_back({id, pos, size});
        // A list may declare more than its parent or a cut file holds, so its children are looked
        // for only up to end; the recorded size stays the declared one.
        const std::uint64_t payloadEnd = std::min<std::uint64_t>(pos + 8 + size, end);
        if ((id == "LIST" || id == "RIFF") && size >= 4) walk(in, pos + 12, payloadEnd, out);
        // Chunks are padded to an even length that size does not count: a payload of 5 bytes moves
        // pos by 14.
        pos += 8 + size + (size & 1);
    }
}

void truncateAt(const std::filesystem::path& avi, std::uint64_t length) {
    std::filesystem::resize_file(avi, length);
}

} // namespace

std::vector<ChunkLocation> allChunks(const std::filesystem::path& avi) {
    std::ifstream in(avi, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + avi.string());
    std::vector<ChunkLocation> chunks;
    walk(in, 0, std::filesystem::file_size(avi), chunks);
    return chunks;
}

std::vector<ChunkLocation> frameChunks(const std::filesystem::path& avi) {
    std::vector<ChunkLocation> frames;
    for (const ChunkLocation& chunk : allChunks(avi))
        if (isFrameID(chunk.id)) frames.push_back(chunk);
    return frames;
}

void stripIndex(const std::filesystem::path& avi) {
    for (const ChunkLocation& chunk : allChunks(avi))
        if (chunk.id == "idx1") return truncateAt(avi, chunk.headerOffset);
    throw std::runtime_error("no idx1 chunk in " + avi.string());
}

void cutInLastFrame(const std::filesystem::path& avi) {
    const auto frames = frameChunks(avi);
    if (frames.empty()) throw std::runtime_error("no frame chunk in " + avi.string());
    const ChunkLocation& last = frames.back();
    // The header keeps declaring the full size while only half the payload remains, so 500 of 1001
    // bytes stay.
    truncateAt(avi, last.headerOffset + 8 + last.size / 2);
}

void overwriteMiddleOfMovi(const std::filesystem::path& avi, std::uint64_t count) {
    const std::uint64_t fileSize = std::filesystem::file_size(avi);
    std::fstream file(avi, std::ios::binary | std::ios::in | std::ios::out);
    for (const ChunkLocation& chunk : allChunks(avi)) {
        if (chunk.id != "LIST") continue;
        std::array<char, 4> type{};
        file.seekg(static_cast<std::streamoff>(chunk.headerOffset + 8));
        if (!file.read(type.data(), type.size()) || std::string(type.data(), 4) != "movi") continue;
        const std::uint64_t start = chunk.headerOffset + 12;
        // The list's size includes its 4-byte type, which begins at start - 4. With the header at
        // 100 and a size of 1004, start is 112 and end is 1112, leaving 1000 bytes of chunks.
        const std::uint64_t end = std::min<std::uint64_t>(start - 4 + chunk.size, fileSize);
        if (end - start < count) break;
        std::mt19937_64 generator(20240611);
        std::vector<char> block(1 << 20);
        // Leaves equal stretches untouched on both sides: overwriting 200 of 1000 bytes begins 400
        // bytes in.
        file.seekp(static_cast<std::streamoff>(start + (end - start - count) / 2));
        for (std::uint64_t done = 0; done < count;) {
            const auto n =
                static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), count - done));
            for (std::size_t i = 0; i < n; ++i) block[i] = static_cast<char>(generator());
            file.write(block.data(), static_cast<std::streamsize>(n));
            done += n;
        }
        // Writes are buffered, so an error may only appear on the flush; an earlier failed write
        // leaves the stream failed and is caught here too.
        if (!file.flush()) throw std::runtime_error("cannot write " + avi.string());
        return;
    }
    throw std::runtime_error("no movi list of that length in " + avi.string());
}

} // namespace reelmend::test
