// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/riff_builder.h"

#include <algorithm>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Assembles RIFF and AVI bytes in memory. Each RiffBuilder appends to one buffer, and a list takes
// another builder's finished bytes as its payload, so nested structures are built from the inside
// out. makeAVI joins the header list, the frames and their index, and riffFile puts the outer
// header in front. Sizes come from the real payloads unless a caller declares another. A code that
// is not four characters long throws, as it would shift every field after it.
void appendFourCC(Bytes& out, std::string_view code) {
    if (code.size() != 4) throw std::invalid_argument("four-character code expected");
    out.insert(out.end(), code.begin(), code.end());
}

} // namespace

RiffBuilder& RiffBuilder::chunk(std::string_view id, const Bytes& payload,
                                std::optional<std::uint32_t> declaredSize) {
    appendFourCC(bytes_, id);
    // A declared size changes this field only; the payload and its padding still follow the real
    // size.
    appendU32LE(bytes_, declaredSize.value_or(static_cast<std::uint32_t>(payload.size())));
    appendBytes(bytes_, payload);
    // Keeps the next chunk at an even offset without being counted in the size field: a 5-byte
    // payload declares 5 and takes 8 + 5 + 1 = 14 bytes.
    if (payload.size() % 2 == 1) bytes_.push_back(0);
    return *this;
}

RiffBuilder& RiffBuilder::list(std::string_view type, const RiffBuilder& children,
                               std::string_view id, std::optional<std::uint32_t> declaredSize) {
    // The type code belongs to the payload, so a list around one 14-byte chunk declares 18.
    Bytes payload;
    appendFourCC(payload, type);
    appendBytes(payload, children.bytes());
    return chunk(id, payload, declaredSize);
}

RiffBuilder& RiffBuilder::raw(const Bytes& bytes) {
    appendBytes(bytes_, bytes);
    return *this;
}

Bytes riffFile(const RiffBuilder& body, std::string_view form) {
    Bytes file = bytesOf("RIFF");
    // The 4 is the form code; the first 8 bytes are not counted. A body of 100 bytes declares 104
    // in a file of 112.
    appendU32LE(file, static_cast<std::uint32_t>(4 + body.bytes().size()));
    appendFourCC(file, form);
    appendBytes(file, body.bytes());
    return file;
}

Bytes mainHeader(std::uint32_t microsecondsPerFrame, std::uint32_t width, std::uint32_t height) {
    Bytes h;
    appendU32LE(h, microsecondsPerFrame);          // 0: microseconds per frame
    for (int i = 0; i < 7; ++i) appendU32LE(h, 0); // 4-31: rates, flags, counts
    appendU32LE(h, width);                         // 32
    appendU32LE(h, height);                        // 36
    for (int i = 0; i < 4; ++i) appendU32LE(h, 0); // 40-55: reserved
    return h;
}

Bytes streamHeader(std::string_view type, std::uint32_t scale, std::uint32_t rate) {
    Bytes h;
    appendFourCC(h, type); // 0: stream type
    // The explicit length matters: without it the view would end at the first zero byte, and
    // appendFourCC would throw on an empty code.
    appendFourCC(h, type == "vids" ? std::string_view("MJPG")
                                   : std::string_view("\0\0\0\0", 4)); // 4: handler
    for (int i = 0; i < 3; ++i) appendU32LE(h, 0); // 8-19: flags, priority, initial frames
    // Rate divided by scale gives frames per second: 30 over 1 is 30, and 30000 over 1001 is about
    // 29.97.
    appendU32LE(h, scale);                         // 20
    appendU32LE(h, rate);                          // 24
    for (int i = 0; i < 6; ++i) appendU32LE(h, 0); // 28-51
    for (int i = 0; i < 2; ++i) appendU32LE(h, 0); // 52-55: frame rectangle
    return h;
}

Bytes bitmapFormat(std::int32_t width, std::int32_t height) {
    Bytes f;
    // Counts the whole structure, this field included, so it must change if fields are added or
    // removed.
    appendU32LE(f, 40);                                 // header size
    appendU32LE(f, static_cast<std::uint32_t>(width));  // 4
    appendU32LE(f, static_cast<std::uint32_t>(height)); // 8
    appendU16LE(f, 1);                                  // planes
    appendU16LE(f, 24);                                 // bit count
    appendFourCC(f, "MJPG");                            // compression
    for (int i = 0; i < 5; ++i) appendU32LE(f, 0);
    return f;
}

// Only the markers and the frame header are real. There are no tables and no scan, so the result
// suits code that reads dimensions or copies frames, not a decoder.
Bytes tinyJPEG(std::size_t size, std::uint16_t width, std::uint16_t height, std::uint8_t seed) {
    if (size < 25) throw std::invalid_argument("tinyJPEG needs at least 25 bytes");
    // JPEG stores numbers high byte first, and height before width: a height of 48 becomes 0x00,
    // 0x30.
    Bytes jpeg = {0xFF,
                  0xD8, // start of image
                  0xFF,
                  0xC0,
                  0x00,
                  0x11,
                  0x08, // baseline frame header, length 17
                  static_cast<std::uint8_t>(height >> 8),
                  static_cast<std::uint8_t>(height),
                  static_cast<std::uint8_t>(width >> 8),
                  static_cast<std::uint8_t>(width),
                  0x03,
                  0x01,
                  0x22,
                  0x00,
                  0x02,
                  0x11,
                  0x01,
                  0x03,
                  0x11,
                  0x01};
    // Stops two bytes early to leave room for the end marker. With 21 header bytes, a size of 200
    // gets 177 bytes of filler. A 0xFF among them could be taken for a marker.
    for (std::size_t i = jpeg.size(); i + 2 < size; ++i)
        jpeg.push_back(static_cast<std::uint8_t>((i * 7 + seed * 13) % 0xF0)); // never 0xFF
    jpeg.push_back(0xFF);
    jpeg.push_back(0xD9); // end of image
    return jpeg;
}

RiffBuilder aviHeaderList(const AVISpec& spec) {
    // The 64-bit constant keeps the product from overflowing at large scales. Scale 1 and rate 30
    // give 33333, rounded down; a rate of 0 gives 0 instead of dividing by zero.
    const std::uint32_t micros =
        spec.rate ? static_cast<std::uint32_t>(1'000'000ull * spec.scale / spec.rate) : 0;
    RiffBuilder streamList;
    streamList.chunk("strh", streamHeader("vids", spec.scale, spec.rate))
        .chunk("strf", bitmapFormat(static_cast<std::int32_t>(spec.width),
                                    static_cast<std::int32_t>(spec.height)));
    RiffBuilder header;
    header.chunk("avih", mainHeader(micros, spec.width, spec.height)).list("strl", streamList);
    return header;
}

Bytes makeAVI(const AVISpec& spec) {
    RiffBuilder movi;
    Bytes index;
    // Index offsets count from the "movi" code itself, so the first chunk lies at 4.
    std::uint32_t at = 4;
    for (const Bytes& frame : spec.frames) {
        movi.chunk("00dc", frame);
        index.insert(index.end(), {'0', '0', 'd', 'c'});
        appendU32LE(index, 0x10); // keyframe
        appendU32LE(index, at);
        appendU32LE(index, static_cast<std::uint32_t>(frame.size()));
        // Steps over the 8-byte chunk header, the frame and its pad byte, and must match what
        // chunk() writes. Frames of 200 and 201 bytes put the second chunk at 212 and a third at
        // 422.
        at += static_cast<std::uint32_t>(8 + frame.size() + frame.size() % 2);
    }
    RiffBuilder body;
    body.list("hdrl", aviHeaderList(spec)).list("movi", movi).chunk("idx1", index);
    return riffFile(body);
}

std::uint64_t offsetOf(const Bytes& haystack, const Bytes& needle) {
    const auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    // Throwing stops a test from going on with a meaningless offset. An empty needle is found at 0
    // in a haystack that is not empty.
    if (found == haystack.end()) throw std::logic_error("bytes not found");
    return static_cast<std::uint64_t>(found - haystack.begin());
}

} // namespace reelmend::test
