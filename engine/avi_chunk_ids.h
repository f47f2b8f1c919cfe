// SPDX-License-Identifier: GPL-3.0-or-later
// What the four-character codes of an AVI's chunks say, for the parser's own files.
#pragma once

#include "four_cc.h"

#include <algorithm>
#include <cstdint>

namespace reelmend {

constexpr std::uint64_t kChunkHeaderSize = 8;

inline bool isListID(const FourCC& id) {
    return id == FourCC("LIST") || id == FourCC("RIFF");
}

inline bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// "00dc", "01db", "99dc": compressed or uncompressed video of any stream number.
inline bool isFrameChunkID(const FourCC& id) {
    return isDigit(id[0]) && isDigit(id[1]) && id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
}

// "idx1", "indx" and the "ix00" of each stream: their entries look like frame chunk headers.
inline bool isIndexID(const FourCC& id) {
    return id == FourCC("idx1") || id == FourCC("indx") ||
           (id[0] == 'i' && id[1] == 'x' && isDigit(id[2]) && isDigit(id[3]));
}

// The codes found in a movi list besides frames: sound, palette changes, subtitles, indexes and
// filler. Anything else there is a code that was damaged.
inline bool isKnownMoviChunkID(const FourCC& id) {
    if (isListID(id) || isFrameChunkID(id) || isIndexID(id) || id == FourCC("JUNK")) return true;
    const bool stream = isDigit(id[0]) && isDigit(id[1]);
    return stream && ((id[2] == 'w' && id[3] == 'b') || (id[2] == 'p' && id[3] == 'c') ||
                      (id[2] == 't' && id[3] == 'x'));
}

// The codes of an AVI's headers and filler outside its movi lists.
inline bool isKnownHeaderChunkID(const FourCC& id) {
    return id == FourCC("avih") || id == FourCC("strh") || id == FourCC("strf") ||
           id == FourCC("strd") || id == FourCC("strn") || id == FourCC("vprp") ||
           id == FourCC("dmlh") || id == FourCC("JUNK") || id == FourCC("JUNQ");
}

// A code the parser knows, in movi or outside it: such a chunk is what its code says, whatever its
// payload holds. Only a chunk whose code is none of these can be one that was damaged.
inline bool isKnownChunkID(const FourCC& id) {
    return isKnownMoviChunkID(id) || isKnownHeaderChunkID(id);
}

// Chunk codes are printable ASCII; anything else is no chunk header but damage.
inline bool canBeChunkID(const FourCC& id) {
    return std::all_of(id.bytes().begin(), id.bytes().end(),
                       [](std::uint8_t c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace reelmend
