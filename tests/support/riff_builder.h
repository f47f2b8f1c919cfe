// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelmend::test {

// Builds RIFF bytes chunk by chunk, so a test shows exactly which chunk is odd or damaged.
class RiffBuilder {
public:
    // A chunk with its payload; an odd size is followed by one pad byte. declaredSize, when
    // given, replaces the real size in the header (for damaged or unfinished chunks).
    RiffBuilder& chunk(std::string_view id, const Bytes& payload,
                       std::optional<std::uint32_t> declaredSize = std::nullopt);
    // A list chunk ("LIST" unless another id such as "RIFF" is given) holding children.
    RiffBuilder& list(std::string_view type, const RiffBuilder& children,
                      std::string_view id = "LIST",
                      std::optional<std::uint32_t> declaredSize = std::nullopt);
    RiffBuilder& raw(const Bytes& bytes);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// "RIFF" <size> "AVI " followed by the body.
Bytes riffFile(const RiffBuilder& body, std::string_view form = "AVI ");

// Header chunk payloads, laid out as AVI writers lay them out.
Bytes mainHeader(std::uint32_t microsecondsPerFrame, std::uint32_t width, std::uint32_t height);
Bytes streamHeader(std::string_view type, std::uint32_t scale, std::uint32_t rate);
Bytes bitmapFormat(std::int32_t width, std::int32_t height);

// A small JPEG of exactly `size` bytes (at least 25): SOI, a baseline start-of-frame segment
// with the given dimensions, filler that depends on `seed`, EOI.
Bytes tinyJPEG(std::size_t size, std::uint16_t width = 64, std::uint16_t height = 48,
               std::uint8_t seed = 0);

// A complete, well-formed Motion JPEG AVI: hdrl with avih and one video strl, then movi with
// one "00dc" chunk per frame, then idx1.
struct AVISpec {
    std::uint32_t width = 64;
    std::uint32_t height = 48;
    std::uint32_t scale = 1;
    std::uint32_t rate = 30;
    std::vector<Bytes> frames;
};
RiffBuilder aviHeaderList(const AVISpec& spec);
Bytes makeAVI(const AVISpec& spec);

// Offset of the first occurrence of needle in haystack (the test's frames are distinct).
std::uint64_t offsetOf(const Bytes& haystack, const Bytes& needle);

} // namespace reelmend::test
