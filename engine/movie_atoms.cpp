// SPDX-License-Identifier: GPL-3.0-or-later
#include "movie_atoms.h"

#include "atom_builder.h"

#include <algorithm>
#include <cassert>

namespace reelmend {
namespace {

constexpr std::uint32_t kFixedOne = 0x00010000; // 1.0 in 16.16 fixed point

struct TrackTiming {
    std::uint32_t timeScale; // the AVI's rate, for movie and media alike
    std::uint32_t duration;  // in time-scale units, clamped to 32 bits
};

void appendIdentityMatrix(AtomBuilder& b) {
    const std::array<std::uint32_t, 9> matrix = {kFixedOne, 0, 0, 0,         kFixedOne,
                                                 0,         0, 0, 0x40000000};
    for (std::uint32_t value : matrix) b.appendU32(value);
}

void writeMovieHeader(AtomBuilder& b, TrackTiming timing) {
    b.beginFullAtom("mvhd", 0, 0);
    b.appendU32(0);                // creation time
    b.appendU32(0);                // modification time
    b.appendU32(timing.timeScale); // time scale
    b.appendU32(timing.duration);  // duration
    b.appendU32(kFixedOne);        // preferred rate 1.0
    b.appendU16(0x0100);           // preferred volume 1.0
    b.appendZeros(10);             // reserved
    appendIdentityMatrix(b);
    for (int i = 0; i < 6; ++i) b.appendU32(0); // preview, poster, selection and current times
    b.appendU32(2);                             // next track ID
    b.endAtom();
}

void writeTrackHeader(AtomBuilder& b, TrackTiming timing, std::uint32_t width,
                      std::uint32_t height) {
    b.beginFullAtom("tkhd", 0, 7); // enabled, in movie, in preview
    b.appendU32(0);                // creation time
    b.appendU32(0);                // modification time
    b.appendU32(1);                // track ID
    b.appendU32(0);                // reserved
    b.appendU32(timing.duration);  // duration
    b.appendZeros(8);              // reserved
    b.appendU16(0);                // layer
    b.appendU16(0);                // alternate group
    b.appendU16(0);                // volume
    b.appendU16(0);                // reserved
    appendIdentityMatrix(b);
    b.appendU32(width << 16);  // track width, 16.16 fixed point (upper bits lost)
    b.appendU32(height << 16); // track height, 16.16 fixed point
    b.endAtom();
}

void writeMediaHeader(AtomBuilder& b, TrackTiming timing) {
    b.beginFullAtom("mdhd", 0, 0);
    b.appendU32(0);                // creation time
    b.appendU32(0);                // modification time
    b.appendU32(timing.timeScale); // time scale
    b.appendU32(timing.duration);  // duration
    b.appendU16(0x55C4);           // language: undetermined
    b.appendU16(0);                // quality
    b.endAtom();
}

void writeHandlerReference(AtomBuilder& b) {
    static constexpr std::array<std::uint8_t, 13> kName = {'V', 'i', 'd', 'e', 'o', 'H', 'a',
                                                           'n', 'd', 'l', 'e', 'r', 0};
    b.beginFullAtom("hdlr", 0, 0);
    b.appendU32(0);         // component type
    b.appendFourCC("vide"); // component subtype
    b.appendU32(0);         // manufacturer
    b.appendU32(0);         // component flags
    b.appendU32(0);         // component flags mask
    b.appendBytes(kName);   // name, zero-terminated, no length prefix
    b.endAtom();
}

void writeVideoMediaHeader(AtomBuilder& b) {
    b.beginFullAtom("vmhd", 0, 1);
    b.appendU16(0); // graphics mode: copy
    b.appendU16(0); // opcolor red
    b.appendU16(0); // opcolor green
    b.appendU16(0); // opcolor blue
    b.endAtom();
}

void writeDataInformation(AtomBuilder& b) {
    b.beginAtom("dinf");
    b.beginFullAtom("dref", 0, 0);
    b.appendU32(1);                // entry count
    b.beginFullAtom("url ", 0, 1); // flag 1: media data is in this file
    b.endAtom();
    b.endAtom();
    b.endAtom();
}

void writeSampleDescription(AtomBuilder& b, std::uint32_t width, std::uint32_t height) {
    static constexpr std::array<std::uint8_t, 32> kCompressorName = {
        12, 'P', 'h', 'o', 't', 'o', ' ', '-', ' ', 'J', 'P', 'E', 'G'};
    b.beginFullAtom("stsd", 0, 0);
    b.appendU32(1); // entry count
    b.beginAtom("jpeg");
    b.appendZeros(6);                                                  // reserved
    b.appendU16(1);                                                    // data reference index
    b.appendU16(0);                                                    // version
    b.appendU16(0);                                                    // revision level
    b.appendU32(0);                                                    // vendor
    b.appendU32(0);                                                    // temporal quality
    b.appendU32(0);                                                    // spatial quality
    b.appendU16(static_cast<std::uint16_t>(std::min(width, 65535u)));  // width
    b.appendU16(static_cast<std::uint16_t>(std::min(height, 65535u))); // height
    b.appendU32(0x00480000);                                           // horizontal resolution 72.0
    b.appendU32(0x00480000);                                           // vertical resolution 72.0
    b.appendU32(0);                                                    // data size
    b.appendU16(1);                                                    // frame count
    b.appendBytes(kCompressorName);                                    // Pascal string, 32 bytes
    b.appendU16(24);                                                   // depth
    b.appendU16(0xFFFF);                                               // colour table ID: none
    b.endAtom();
    b.endAtom();
}

void writeTimeToSample(AtomBuilder& b, std::uint32_t sampleCount, std::uint32_t sampleDuration) {
    b.beginFullAtom("stts", 0, 0);
    b.appendU32(1);              // entry count
    b.appendU32(sampleCount);    // sample count
    b.appendU32(sampleDuration); // sample duration
    b.endAtom();
}

void writeSampleToChunk(AtomBuilder& b) {
    b.beginFullAtom("stsc", 0, 0);
    b.appendU32(1); // entry count
    b.appendU32(1); // first chunk
    b.appendU32(1); // samples per chunk
    b.appendU32(1); // sample description ID
    b.endAtom();
}

void writeSampleSizes(AtomBuilder& b, std::span<const std::uint32_t> sizes) {
    b.beginFullAtom("stsz", 0, 0);
    b.appendU32(0);                                        // sample size: sizes vary
    b.appendU32(static_cast<std::uint32_t>(sizes.size())); // sample count
    for (std::uint32_t size : sizes) b.appendU32(size);
    b.endAtom();
}

void writeChunkOffsets(AtomBuilder& b, std::span<const std::uint64_t> offsets) {
    b.beginFullAtom("co64", 0, 0);
    b.appendU32(static_cast<std::uint32_t>(offsets.size())); // entry count
    for (std::uint64_t offset : offsets) b.appendU64(offset);
    b.endAtom();
}

// The movie's title, as players show it: a QuickTime text item in UTF-8, which the language
// code says ("und", packed ISO 639-2: codes below 0x400 would mean Mac Roman).
void writeUserData(AtomBuilder& b, std::string_view title) {
    constexpr std::uint16_t kUndeterminedLanguage = 0x55c4;
    b.beginAtom("udta");
    b.beginAtom("\xa9nam");
    b.appendU16(static_cast<std::uint16_t>(title.size())); // text length
    b.appendU16(kUndeterminedLanguage);                    // language
    b.appendBytes(std::span(reinterpret_cast<const std::uint8_t*>(title.data()), title.size()));
    b.endAtom();
    b.endAtom();
}

} // namespace

std::array<std::uint8_t, kFileTypeAtomSize> makeFileTypeAtom() {
    AtomBuilder b;
    b.beginAtom("ftyp");
    b.appendFourCC("qt  "); // major brand
    b.appendU32(0);         // minor version
    b.appendFourCC("qt  "); // compatible brand
    b.endAtom();
    std::array<std::uint8_t, kFileTypeAtomSize> atom{};
    std::copy(b.bytes().begin(), b.bytes().end(), atom.begin());
    return atom;
}

std::array<std::uint8_t, kMediaDataHeaderSize> makeMediaDataHeader(std::uint64_t frameBytes) {
    AtomBuilder b;
    b.appendU32(1); // size 1: the 64-bit size follows the type
    b.appendFourCC("mdat");
    b.appendU64(kMediaDataHeaderSize + frameBytes);
    std::array<std::uint8_t, kMediaDataHeaderSize> header{};
    std::copy(b.bytes().begin(), b.bytes().end(), header.begin());
    return header;
}

std::vector<std::uint8_t> makeMovieAtom(std::uint32_t width, std::uint32_t height,
                                        std::uint32_t rate, std::uint32_t scale,
                                        std::span<const std::uint32_t> frameSizes,
                                        std::span<const std::uint64_t> frameOffsets,
                                        std::string_view title) {
    assert(frameSizes.size() == frameOffsets.size());
    assert(title.size() <= kMaxMovieTitleSize);
    assert(frameSizes.size() <= kMaxMovieFrameCount);
    const std::uint64_t fullDuration = std::uint64_t{scale} * frameSizes.size();
    const TrackTiming timing{
        rate, static_cast<std::uint32_t>(std::min<std::uint64_t>(fullDuration, UINT32_MAX))};

    AtomBuilder b;
    b.reserve(static_cast<std::size_t>(movieAtomSize(frameSizes.size())));
    b.beginAtom("moov");
    writeMovieHeader(b, timing);
    b.beginAtom("trak");
    writeTrackHeader(b, timing, width, height);
    b.beginAtom("mdia");
    writeMediaHeader(b, timing);
    writeHandlerReference(b);
    b.beginAtom("minf");
    writeVideoMediaHeader(b);
    writeDataInformation(b);
    b.beginAtom("stbl");
    writeSampleDescription(b, width, height);
    writeTimeToSample(b, static_cast<std::uint32_t>(frameSizes.size()), scale);
    writeSampleToChunk(b);
    writeSampleSizes(b, frameSizes);
    writeChunkOffsets(b, frameOffsets);
    b.endAtom(); // stbl
    b.endAtom(); // minf
    b.endAtom(); // mdia
    b.endAtom(); // trak
    if (!title.empty()) writeUserData(b, title);
    b.endAtom(); // moov
    assert(b.openAtomCount() == 0);
    return b.take();
}

} // namespace reelmend
