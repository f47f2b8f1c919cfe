// SPDX-License-Identifier: GPL-3.0-or-later
// Undamaged AVIs give exactly the movie bytes they always gave: the mends for damaged files
// never change what a sound file becomes. The hashes were taken from the movies written before
// the parser learned to mend damaged starts, codes and sizes.
#include "engine/timelapse_repairer.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

std::uint64_t fnv1a64(const Bytes& bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211u;
    }
    return hash;
}

std::vector<Bytes> framesOfSizes(std::size_t count, std::size_t first, std::size_t step,
                                 std::uint16_t width = 64, std::uint16_t height = 48) {
    std::vector<Bytes> frames;
    for (std::size_t i = 0; i < count; ++i)
        frames.push_back(tinyJPEG(first + step * i, width, height, static_cast<std::uint8_t>(i)));
    return frames;
}

struct Case {
    std::string name;
    Bytes avi;
    std::uint64_t movieHash;
};

std::vector<Case> soundFiles() {
    std::vector<Case> cases;
    cases.push_back(
        {"Healthy", makeAVI({.frames = framesOfSizes(40, 900, 37)}), 0xbb6e46ca0949d38d});
    {
        // Interleaved the way recorders with sound write: each frame and its audio in a
        // "rec " list, an index chunk of the stream and a JUNK filler inside movi.
        RiffBuilder movi;
        const std::vector<Bytes> frames = framesOfSizes(12, 700, 101);
        for (std::size_t i = 0; i < frames.size(); ++i)
            movi.list("rec ", RiffBuilder().chunk("00dc", frames[i]).chunk("01wb", Bytes(333, 7)));
        movi.chunk("ix00", Bytes(64, 1)).chunk("JUNK", Bytes(100, 0));
        RiffBuilder body;
        body.list("hdrl", aviHeaderList({.scale = 1001, .rate = 30000, .frames = {}}))
            .list("movi", movi)
            .chunk("idx1", Bytes(32, 2));
        cases.push_back({"RecListsWithSound", riffFile(body), 0x6ad7f93209235c53});
    }
    {
        // Zero padding after each image, only the main header's frame time for the rate.
        RiffBuilder movi;
        for (Bytes frame : framesOfSizes(10, 500, 61)) {
            frame.insert(frame.end(), frame.size() % 5, 0);
            movi.chunk("00dc", frame);
        }
        RiffBuilder hdrl;
        hdrl.chunk("avih", mainHeader(40000, 64, 48));
        RiffBuilder body;
        body.list("hdrl", hdrl).list("movi", movi);
        cases.push_back({"PaddedFramesWithMainHeaderOnly", riffFile(body), 0xd8f7fcdc127c68b9});
    }
    {
        // A recording that stopped abruptly: movi size never written, then an extension RIFF.
        RiffBuilder movi;
        for (const Bytes& frame : framesOfSizes(6, 1200, 3)) movi.chunk("00dc", frame);
        RiffBuilder more;
        for (const Bytes& frame : framesOfSizes(5, 333, 2)) more.chunk("00dc", frame);
        RiffBuilder body;
        body.list("hdrl", aviHeaderList({.scale = 2, .rate = 50, .frames = {}}))
            .list("movi", movi, "LIST", 0u)
            .list("AVIX", RiffBuilder().list("movi", more), "RIFF");
        cases.push_back({"UnfinishedMoviAndExtension", riffFile(body), 0x6a5d4ebfea5171ed});
    }
    {
        RiffBuilder hdrl;
        hdrl.chunk("avih", mainHeader(0, 0, 0));
        RiffBuilder body;
        body.list("hdrl", hdrl).list("movi", [] {
            RiffBuilder movi;
            for (const Bytes& frame : framesOfSizes(4, 2000, 1, 1920, 1080))
                movi.chunk("00dc", frame);
            return movi;
        }());
        cases.push_back({"SizeAndRateFromNowhere", riffFile(body), 0xf181a6452e592ad6});
    }
    return cases;
}

TEST(MovieBytesTest, SoundFilesGiveTheSameMovieAsAlways) {
    TempDir dir;
    for (const Case& c : soundFiles()) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "in.avi", c.avi);
        TimelapseRepairer().repair(dir / "in.avi", dir / "out.mov");
        const std::uint64_t hash = fnv1a64(readFile(dir / "out.mov"));
        EXPECT_EQ(hash, c.movieHash);
        std::filesystem::remove(dir / "out.mov");
    }
}

} // namespace
} // namespace reelmend::test
