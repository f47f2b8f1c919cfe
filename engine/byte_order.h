// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace reelmend {

// AVI numbers are little-endian, MOV numbers big-endian; the names say which.
inline std::uint32_t readU32LE(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The caller must make sure that four bytes follow from at. Widening before the shift keeps a
    // high top byte out of a signed int; 78 56 34 12 gives 0x12345678.
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

inline std::int32_t readI32LE(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The same bits read as two's complement: FF FF FF FF gives -1.
    return static_cast<std::int32_t>(readU32LE(bytes, at));
}

inline std::uint16_t readU16BE(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

inline std::uint32_t readU32BE(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The high half comes first, so 00 01 00 02 gives 0x00010002.
    return std::uint32_t{readU16BE(bytes, at)} << 16 | readU16BE(bytes, at + 2);
}

inline std::uint64_t readU64BE(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint64_t{readU32BE(bytes, at)} << 32 | readU32BE(bytes, at + 4);
}

} // namespace reelmend
