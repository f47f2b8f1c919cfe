// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged AVIs, built in the test, repaired into movies: every frame that lies outside the
// damage must arrive in the movie byte for byte, and nothing else.
#include "engine/timelapse_repairer.h"
#include "tests/support/atom_tree.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace reelmend::test {
namespace {

// The samples of a movie, read through its own sample table.
std::vector<Bytes> samplesOf(const Bytes& movie) {
    const std::size_t stsz = findAtom(movie, "moov/trak/mdia/minf/stbl/stsz").offset;
    const std::size_t co64 = findAtom(movie, "moov/trak/mdia/minf/stbl/co64").offset;
    std::vector<Bytes> samples(readU32BE(movie, stsz + 16));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::uint32_t size = readU32BE(movie, stsz + 20 + 4 * i);
        const auto offset = static_cast<std::ptrdiff_t>(readU64BE(movie, co64 + 16 + 8 * i));
        samples[i].assign(movie.begin() + offset, movie.begin() + offset + size);
    }
    return samples;
}

// Twelve distinct frames of 2,500 bytes and more, odd and even sizes mixed.
std::vector<Bytes> someFrames() {
    std::vector<Bytes> frames;
    for (std::uint8_t i = 0; i < 12; ++i) frames.push_back(tinyJPEG(2500 + 97u * i, 64, 48, i));
    return frames;
}

Bytes withZeros(Bytes jpeg, std::size_t count) {
    jpeg.insert(jpeg.end(), count, 0);
    return jpeg;
}

void overwrite(Bytes& file, std::uint64_t at, const Bytes& with) {
    std::copy(with.begin(), with.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes sizeField(std::uint32_t size) {
    Bytes bytes;
    appendU32LE(bytes, size);
    return bytes;
}

Bytes randomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(generator());
    return bytes;
}

struct Case {
    std::string name;
    Bytes file;
    std::vector<Bytes> intact; // the frames outside the damage, in file order
    std::int64_t skippedFrames = 0;
    bool resynchronised = false;
};

// The frames whose chunk code and JPEG bytes lie outside [from, to).
std::vector<Bytes> outside(const Bytes& file, const std::vector<Bytes>& frames, std::uint64_t from,
                           std::uint64_t to) {
    std::vector<Bytes> kept;
    for (const Bytes& f : frames) {
        const std::uint64_t payload = offsetOf(file, f);
        const bool codeHit = payload - 8 < to && payload - 4 > from;
        const bool bytesHit = payload < to && payload + f.size() > from;
        if (!codeHit && !bytesHit) kept.push_back(f);
    }
    return kept;
}

std::vector<Case> damagedFiles() {
    const std::vector<Bytes> frames = someFrames();
    const Bytes healthy = makeAVI({.frames = frames});
    const auto header = [&](std::size_t i) { return offsetOf(healthy, frames[i]) - 8; };
    std::vector<Case> cases;

    cases.push_back({"Undamaged", healthy, frames});
    for (const std::size_t padding : {1u, 3u, 16u, 600u}) {
        std::vector<Bytes> padded;
        for (const Bytes& f : frames) padded.push_back(withZeros(f, padding));
        cases.push_back(
            {"ZeroPadding" + std::to_string(padding), makeAVI({.frames = padded}), frames});
    }
    {
        Bytes file = healthy;
        const std::uint64_t end = header(5) + 8 + frames[5].size();
        overwrite(file, end - 200, Bytes(200, 0));
        cases.push_back({"CutThenZeroFilled", file, outside(healthy, frames, end - 200, end), 1});
    }
    {
        Bytes file = healthy;
        overwrite(file, header(6) + 4, sizeField(0xFFFFFFF0));
        cases.push_back({"SizeFieldOverwritten", file, frames, 0, true});
    }
    {
        // From 100 bytes before frame 4's header over frame 5's header, not reaching frame 6's.
        Bytes file = healthy;
        const std::uint64_t from = header(4) - 100;
        overwrite(file, from, Bytes(4096, 0));
        EXPECT_LT(header(5), from + 4096);
        EXPECT_GT(header(6), from + 4096);
        cases.push_back(
            {"ZerosOverTwoHeaders", file, outside(healthy, frames, from, from + 4096), 1, true});
    }
    {
        Bytes file = healthy;
        const std::uint64_t from = header(3) + 500;
        overwrite(file, from, randomBytes(10 << 10, 7));
        cases.push_back(
            {"RandomBytes10KiB", file, outside(healthy, frames, from, from + (10 << 10)), 1, true});
    }
    {
        // Damage at the start: the RIFF code, or everything before the first frame.
        Bytes riff = healthy;
        riff[1] = 'J';
        cases.push_back({"RiffCodeHit", riff, frames, 0, true});
        Bytes zeroed = healthy;
        std::fill(zeroed.begin(), zeroed.begin() + static_cast<std::ptrdiff_t>(header(0)), 0);
        cases.push_back({"EverythingBeforeTheFirstFrameZeroed", zeroed, frames, 0, true});
    }
    {
        // The movi list's own code or size damaged; its frames are walked all the same.
        const std::uint64_t movi = header(0) - 12;
        for (const char code : {'Z', '{'}) {
            Bytes file = healthy;
            file[movi + 3] = static_cast<std::uint8_t>(code);
            cases.push_back({std::string("MoviCodeLIS") + code, file, frames, 0, true});
        }
        Bytes sizeOne = healthy;
        overwrite(sizeOne, movi + 4, sizeField(1));
        cases.push_back({"MoviSizeOne", sizeOne, frames, 0, true});
    }
    {
        // "00dc" read as "00dC": an unknown code inside movi whose payload is a whole JPEG.
        Bytes file = healthy;
        file[header(5) + 3] = 'C';
        cases.push_back({"FrameCodeBitFlip", file, frames, 0, true});
    }
    {
        // Bytes that look like a chunk code just before a header: the walk lands three bytes
        // early, on a "chunk" whose size runs past the file.
        Bytes file = healthy;
        const Bytes junk = bytesOf("k7#");
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(header(6)), junk.begin(),
                    junk.end());
        cases.push_back({"ThreeBytesBeforeAHeader", file, frames, 0, true});
    }
    {
        // Bytes lost inside frame 5 move its declared end into frame 6, which is found all the
        // same; frame 5 ends where frame 6 begins (its pad byte left out as padding), whole
        // though not intact. Bytes added move the end short of frame 5's own, which is lost.
        const auto payloadAt = static_cast<std::ptrdiff_t>(header(5) + 8 + 900);
        Bytes lost = healthy;
        lost.erase(lost.begin() + payloadAt, lost.begin() + payloadAt + 100);
        std::vector<Bytes> lostFrames = frames;
        lostFrames[5].erase(lostFrames[5].begin() + 900, lostFrames[5].begin() + 1000);
        cases.push_back({"BytesLostInsideAFrame", lost, lostFrames, 0, true});
        Bytes added = healthy;
        added.insert(added.begin() + payloadAt, 100, 0x5A);
        std::vector<Bytes> addedFrames = frames;
        addedFrames.erase(addedFrames.begin() + 5);
        cases.push_back({"BytesAddedInsideAFrame", added, addedFrames, 1, true});
    }
    {
        // Each frame in a "rec " list of its own, as interleaving writers store them.
        const auto recFile = [&](const std::vector<Bytes>& fs) {
            RiffBuilder movi;
            for (const Bytes& f : fs) movi.list("rec ", RiffBuilder().chunk("00dc", f));
            RiffBuilder body;
            body.list("hdrl", aviHeaderList({})).list("movi", movi);
            return riffFile(body);
        };
        const Bytes recs = recFile(frames);
        Bytes badSize = recs;
        overwrite(badSize, offsetOf(recs, frames[5]) - 4, sizeField(0xFFFFFFF0));
        cases.push_back({"RecListWithOverwrittenFrameSize", badSize, frames});
        Bytes badHeader = recs;
        const std::uint64_t at = offsetOf(recs, frames[5]) - 8;
        overwrite(badHeader, at, Bytes(8, 0xEE));
        cases.push_back(
            {"RecListWithDestroyedFrameHeader", badHeader, outside(recs, frames, at, at + 8)});
        Bytes badCode = recs;
        badCode[offsetOf(recs, frames[5]) - 20 + 2] = 'Z'; // "LIST" of frame 5's "rec " list
        cases.push_back({"RecListCodeDamaged", badCode, frames, 0, true});
    }
    return cases;
}

void expectRepairKeeps(const std::filesystem::path& avi, const std::vector<Bytes>& intact,
                       std::int64_t skippedFrames, bool resynchronised) {
    const std::filesystem::path movie = avi.parent_path() / "movie.mov";
    const RepairResult result = TimelapseRepairer().repair(avi, movie);
    EXPECT_EQ(result.frameCount, static_cast<std::int64_t>(intact.size()));
    EXPECT_EQ(result.skippedFrames, skippedFrames);
    EXPECT_EQ(result.resynchronised, resynchronised);
    const std::vector<Bytes> samples = samplesOf(readFile(movie));
    std::filesystem::remove(movie);
    ASSERT_EQ(samples.size(), intact.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(samples[i], intact[i]);
    }
}

TEST(FrameRecoveryTest, EveryFrameOutsideTheDamageArrives) {
    TempDir dir;
    for (const Case& c : damagedFiles()) {
        SCOPED_TRACE(c.name);
        const auto avi = dir / (c.name + ".avi");
        writeFile(avi, c.file);
        expectRepairKeeps(avi, c.intact, c.skippedFrames, c.resynchronised);
        EXPECT_EQ(readFile(avi), c.file);
    }
}

// A single RIFF over 4 GiB whose RIFF and movi sizes were written modulo 2^32. The file is
// sparse: a JUNK chunk of almost 4 GiB holds no blocks.
TEST(FrameRecoveryTest, SizesWrappedAt4GiBLoseNoFrame) {
    TempDir dir;
    const std::vector<Bytes> frames = someFrames();
    const std::vector<Bytes> before(frames.begin(), frames.begin() + 4);
    const std::vector<Bytes> after(frames.begin() + 4, frames.end());
    const auto chunks = [](const std::vector<Bytes>& fs) {
        RiffBuilder b;
        for (const Bytes& f : fs) b.chunk("00dc", f);
        return b.bytes();
    };
    const Bytes head = RiffBuilder().list("hdrl", aviHeaderList({})).bytes();
    const Bytes first = chunks(before), last = chunks(after);

    // The wrapped movi size ends inside the third frame.
    const std::uint64_t wrappedMoviSize = 4 + offsetOf(first, before[2]) + 100;
    const std::uint64_t moviSize = (std::uint64_t{1} << 32) + wrappedMoviSize;
    const std::uint64_t junkSize = moviSize - 4 - first.size() - 8 - last.size();
    const std::uint64_t moviStart = 12 + head.size();
    const std::uint64_t fileSize = moviStart + 8 + moviSize;

    Bytes start = bytesOf("RIFF");
    appendU32LE(start, static_cast<std::uint32_t>(fileSize - 8));
    appendBytes(start, bytesOf("AVI "));
    appendBytes(start, head);
    appendBytes(start, bytesOf("LIST"));
    appendU32LE(start, static_cast<std::uint32_t>(moviSize));
    appendBytes(start, bytesOf("movi"));
    appendBytes(start, first);
    appendBytes(start, bytesOf("JUNK"));
    appendU32LE(start, static_cast<std::uint32_t>(junkSize));

    const auto avi = dir / "wrapped.avi";
    {
        const int fd = ::open(avi.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const auto put = [fd](const Bytes& bytes, std::uint64_t at) {
            return ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at)) ==
                   static_cast<ssize_t>(bytes.size());
        };
        const bool written = put(start, 0) && put(last, fileSize - last.size());
        ::close(fd);
        ASSERT_TRUE(written);
    }
    ASSERT_EQ(std::filesystem::file_size(avi), fileSize);
    ASSERT_GT(fileSize, std::uint64_t{1} << 32);

    expectRepairKeeps(avi, frames, 0, true);
}

} // namespace
} // namespace reelmend::test
