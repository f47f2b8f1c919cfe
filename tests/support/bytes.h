// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace reelmend::test {

using Bytes = std::vector<std::uint8_t>;

// A plain literal ends at its first zero byte when it becomes a string_view, so text containing
// zeros needs an explicit length.
inline Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline void appendU16LE(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so 0x11223344 is appended as 44 33 22 11.
inline void appendU32LE(Bytes& out, std::uint32_t v) {
    appendU16LE(out, v & 0xFFFF);
    appendU16LE(out, v >> 16);
}
inline void appendBytes(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Each byte is widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit
// an int. The caller must make sure that four bytes exist at the offset, as the indexing is
// unchecked.
inline std::uint32_t readU32BE(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | std::uint32_t{b[at + 3]};
}
inline std::uint64_t readU64BE(const Bytes& b, std::size_t at) {
    return std::uint64_t{readU32BE(b, at)} << 32 | readU32BE(b, at + 4);
}
inline std::uint16_t readU16BE(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}

} // namespace reelmend::test
