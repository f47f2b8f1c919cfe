// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelmend::test {

// Where a chunk sits in a RIFF file, as found by a plain, trusting walk of well-formed files.
struct ChunkLocation {
    std::string id;
    std::uint64_t headerOffset = 0;
    std::uint32_t size = 0; // declared payload size
};

// Every chunk of the file in file order, lists entered ("LIST"/"RIFF" themselves included).
std::vector<ChunkLocation> allChunks(const std::filesystem::path& avi);
// The video frame chunks ("00dc", "01db", ...) in file order.
std::vector<ChunkLocation> frameChunks(const std::filesystem::path& avi);

// Turns a healthy AVI into one like a recorder leaves behind when it stops abruptly.
// stripIndex cuts the file where its idx1 chunk starts; cutInLastFrame cuts it in the middle of
// the last frame chunk. Both throw when the file has no such chunk.
void stripIndex(const std::filesystem::path& avi);
void cutInLastFrame(const std::filesystem::path& avi);

// Overwrites count bytes in the middle of the movi list with pseudo-random bytes (the same ones
// every time), like a stretch of storage gone bad. Throws when the file has no movi list that
// long.
void overwriteMiddleOfMovi(const std::filesystem::path& avi, std::uint64_t count);

} // namespace reelmend::test
