// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/movie_atoms.h"
#include "tests/support/atom_tree.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks the bytes of the QuickTime header atoms: the order and sizes of the tree, fixed fields,
// timing, oversized values and the tables that list the frames. movie builds a moov atom for
// frames of the given sizes laid end to end from kFirstFrameOffset, and the tests look atoms up by
// path and read big-endian fields from them. One offset is derived for each size, so both lists
// handed to makeMovieAtom have the same length.
Bytes movie(std::uint32_t width, std::uint32_t height, std::uint32_t rate, std::uint32_t scale,
            std::vector<std::uint32_t> sizes) {
    std::vector<std::uint64_t> offsets;
    std::uint64_t at = kFirstFrameOffset;
    for (std::uint32_t size : sizes) {
        offsets.push_back(at);
        at += size;
    }
    return makeMovieAtom(width, height, rate, scale, sizes, offsets);
}

// fieldOffset counts from the atom's first byte, so the 8 bytes of size and type are part of it.
std::uint32_t u32At(const Bytes& moov, const std::string& path, std::size_t fieldOffset) {
    return readU32BE(moov, findAtom(moov, path).offset + fieldOffset);
}

TEST(MovieAtomsTest, TreeHasEveryAtomInOrderWithItsSize) {
    const Bytes moov = movie(64, 48, 30, 1, {1000, 2000, 3000});
    std::vector<std::pair<std::string, std::uint64_t>> layout;
    for (const AtomEntry& atom : atomTree(moov)) layout.emplace_back(atom.path, atom.size);
    // Each frame adds 12 bytes, 4 in stsz and 8 in co64, so three frames add the 36 seen in each
    // atom that encloses these tables. An atom's size includes its own header and its children:
    // stbl is 8 + 102 + 24 + 28 + 32 + 40 = 234, or 198 + 36.
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {
        {"moov", 563 + 36},
        {"moov/mvhd", 108},
        {"moov/trak", 447 + 36},
        {"moov/trak/tkhd", 92},
        {"moov/trak/mdia", 347 + 36},
        {"moov/trak/mdia/mdhd", 32},
        {"moov/trak/mdia/hdlr", 45},
        {"moov/trak/mdia/minf", 262 + 36},
        {"moov/trak/mdia/minf/vmhd", 20},
        {"moov/trak/mdia/minf/dinf", 36},
        {"moov/trak/mdia/minf/dinf/dref", 28},
        {"moov/trak/mdia/minf/dinf/dref/url ", 12},
        {"moov/trak/mdia/minf/stbl", 198 + 36},
        {"moov/trak/mdia/minf/stbl/stsd", 102},
        {"moov/trak/mdia/minf/stbl/stsd/jpeg", 86},
        {"moov/trak/mdia/minf/stbl/stts", 24},
        {"moov/trak/mdia/minf/stbl/stsc", 28},
        {"moov/trak/mdia/minf/stbl/stsz", 20 + 12},
        {"moov/trak/mdia/minf/stbl/co64", 16 + 24},
    };
    EXPECT_EQ(layout, expected);
    // The size worked out from the frame count alone must match the atom as built.
    EXPECT_EQ(moov.size(), movieAtomSize(3));
}

TEST(MovieAtomsTest, FixedHeaderBytes) {
    const auto fileType = makeFileTypeAtom();
    const Bytes ftyp(fileType.begin(), fileType.end());
    EXPECT_EQ(ftyp, (Bytes{0,   0,   0, 20, 'f', 't', 'y', 'p', 'q', 't',
                           ' ', ' ', 0, 0,  0,   0,   'q', 't', ' ', ' '}));
    // A 32-bit size of 1 means that the real size follows the type as 64 bits. It includes the 16
    // header bytes: 1000 + 16 = 1016, or 0x03F8.
    const auto mdat = makeMediaDataHeader(1000);
    EXPECT_EQ(Bytes(mdat.begin(), mdat.end()),
              (Bytes{0, 0, 0, 1, 'm', 'd', 'a', 't', 0, 0, 0, 0, 0, 0, 0x03, 0xF8}));

    const Bytes moov = movie(64, 48, 30, 1, {1000});
    const Bytes hdlr(
        moov.begin() + static_cast<std::ptrdiff_t>(findAtom(moov, "moov/trak/mdia/hdlr").offset),
        moov.begin() +
            static_cast<std::ptrdiff_t>(findAtom(moov, "moov/trak/mdia/hdlr").offset + 45));
    EXPECT_EQ(hdlr, (Bytes{0, 0,   0,   45,  'h', 'd', 'l', 'r', 0,   0,   0,   0,   0,   0,   0,
                           0, 'v', 'i', 'd', 'e', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                           0, 0,   'V', 'i', 'd', 'e', 'o', 'H', 'a', 'n', 'd', 'l', 'e', 'r', 0}));
    const std::size_t jpeg = findAtom(moov, "moov/trak/mdia/minf/stbl/stsd/jpeg").offset;
    // This name is a length byte followed by its 12 characters, while the handler name above ends
    // in a zero byte instead.
    EXPECT_EQ(moov[jpeg + 50], 12);
    EXPECT_EQ(std::string(moov.begin() + static_cast<std::ptrdiff_t>(jpeg + 51),
                          moov.begin() + static_cast<std::ptrdiff_t>(jpeg + 63)),
              "Photo - JPEG");
    EXPECT_EQ(readU16BE(moov, jpeg + 82), 24);     // depth
    EXPECT_EQ(readU16BE(moov, jpeg + 84), 0xFFFF); // no colour table
    EXPECT_EQ(readU32BE(moov, findAtom(moov, "moov/trak/tkhd").offset + 8),
              7u); // version 0, flags 7
    EXPECT_EQ(readU16BE(moov, findAtom(moov, "moov/trak/mdia/mdhd").offset + 28), 0x55C4);
}

TEST(MovieAtomsTest, TimingUsesRateAsTimeScaleAndScaleAsSampleDuration) {
    // 900 frames of 1 unit each last 900 units, which is 30 seconds at 30 units a second. Movie
    // and media share that time scale, so the same duration stands in all three headers.
    const Bytes moov = movie(64, 48, 30, 1, std::vector<std::uint32_t>(900, 10));
    EXPECT_EQ(u32At(moov, "moov/mvhd", 20), 30u);  // time scale
    EXPECT_EQ(u32At(moov, "moov/mvhd", 24), 900u); // duration
    EXPECT_EQ(u32At(moov, "moov/trak/tkhd", 28), 900u);
    EXPECT_EQ(u32At(moov, "moov/trak/mdia/mdhd", 20), 30u);
    EXPECT_EQ(u32At(moov, "moov/trak/mdia/mdhd", 24), 900u);
    EXPECT_EQ(u32At(moov, "moov/trak/mdia/minf/stbl/stts", 16), 900u); // sample count
    EXPECT_EQ(u32At(moov, "moov/trak/mdia/minf/stbl/stts", 20), 1u);   // sample duration
}

TEST(MovieAtomsTest, OversizedValuesAreClamped) {
    // 3 frames of 2^31 units each: the durations stop at the largest 32-bit value.
    const Bytes moov = movie(70000, 1080, 1, 0x80000000u, {10, 10, 10});
    // 3 * 2^31 is 0x180000000, which needs 33 bits. Plain truncation would leave 0x80000000, so
    // the expected value tells clamping from wrapping.
    for (const auto& [path, field] : std::vector<std::pair<std::string, std::size_t>>{
             {"moov/mvhd", 24}, {"moov/trak/tkhd", 28}, {"moov/trak/mdia/mdhd", 24}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(u32At(moov, path, field), 0xFFFFFFFFu);
    }
    const std::size_t jpeg = findAtom(moov, "moov/trak/mdia/minf/stbl/stsd/jpeg").offset;
    // The sample description has 16 bits for each dimension: 70000 stops at 65535, while 1080 fits
    // and stays as it is.
    EXPECT_EQ(readU16BE(moov, jpeg + 32), 65535);
    EXPECT_EQ(readU16BE(moov, jpeg + 34), 1080);
    EXPECT_EQ(u32At(moov, "moov/trak/tkhd", 84),
              static_cast<std::uint32_t>(70000ull * 65536 % (1ull << 32)));
    EXPECT_EQ(u32At(moov, "moov/trak/tkhd", 88), 1080u << 16);
}

TEST(MovieAtomsTest, SampleTablesListEveryFrame) {
    const Bytes moov = movie(64, 48, 30, 1, {1000, 2001, 3});
    const std::size_t stsz = findAtom(moov, "moov/trak/mdia/minf/stbl/stsz").offset;
    // A common sample size of 0 means that the sizes are listed one by one, from offset 20 on.
    EXPECT_EQ(readU32BE(moov, stsz + 12), 0u);
    EXPECT_EQ(readU32BE(moov, stsz + 16), 3u);
    EXPECT_EQ(readU32BE(moov, stsz + 20), 1000u);
    EXPECT_EQ(readU32BE(moov, stsz + 24), 2001u);
    EXPECT_EQ(readU32BE(moov, stsz + 28), 3u);
    const std::size_t co64 = findAtom(moov, "moov/trak/mdia/minf/stbl/co64").offset;
    // Three offsets for three frames, so each frame is a chunk of its own. No padding follows the
    // odd size: 1036 + 2001 = 3037.
    EXPECT_EQ(readU32BE(moov, co64 + 12), 3u);
    EXPECT_EQ(readU64BE(moov, co64 + 16), 36u);
    EXPECT_EQ(readU64BE(moov, co64 + 24), 1036u);
    EXPECT_EQ(readU64BE(moov, co64 + 32), 3037u);
}

} // namespace
} // namespace reelmend::test
