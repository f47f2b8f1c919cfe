// SPDX-License-Identifier: GPL-3.0-or-later
// AVIs written by real tools (ffmpeg with sound and an index, OpenCV, GStreamer), hit by the
// damage SD cards, power cuts and carving tools cause. For every case the movie must hold every
// frame the damage left intact (its chunk header and payload untouched), and at least as many
// of the original frames as ffmpeg's own reader gets out of the damaged file.
#include "engine/timelapse_repairer.h"
#include "engine/video_repair_error.h"
#include "tests/support/avi_surgery.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/movie_reader.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace reelmend::test {
namespace {

// Damages copies of real AVIs in known ways and measures how many frames TimelapseRepairer brings
// back. SetUpTestSuite makes the source files once, and sourceFrom records where the frames of
// each one lie. Each entry of damages() edits a copy and returns a Hit, the touched range in
// offsets of the undamaged file; intact() compares it with the frame positions to tell which
// frames must survive. The repaired movie is then read back and its packets are compared byte for
// byte with the original frames, next to what ffmpeg reads from the same damaged file.
constexpr std::uint64_t kBlock = 4096;

// Where the frames of the undamaged file lie.
struct Layout {
    std::vector<ChunkLocation> frames;
    std::uint64_t moviHeader = 0;
    std::uint64_t fileSize = 0;

    std::uint64_t header(std::size_t i) const { return frames[i].headerOffset; }
    std::uint64_t payload(std::size_t i) const { return frames[i].headerOffset + 8; }
    std::size_t middle() const { return frames.size() / 2; }
};

// The original bytes a damage touched. An insertion touches no byte: from == to, and a frame is
// hit only when the insertion lands strictly inside it. A cut loses everything from `from` on.
struct Hit {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    bool cut = false;
};

struct Damage {
    std::string name;
    // The offsets in Layout hold for the file before the edit, and the Hit must be given in these
    // old offsets too, even when an erase or insert has moved the bytes behind it.
    std::function<Hit(Bytes&, const Layout&)> apply;
};

// Rounds down to the start of the block: 10000 / 4096 = 2, and 2 * 4096 = 8192.
std::uint64_t blockAt(std::uint64_t offset) {
    return offset / kBlock * kBlock;
}

// Seed 0 writes zeros, any other seed a repeatable run of random bytes. The range stops at the end
// of the file, so the last block may be shorter than asked for.
Hit fill(Bytes& file, std::uint64_t from, std::uint64_t count, std::uint32_t seed) {
    const std::uint64_t to = std::min<std::uint64_t>(from + count, file.size());
    std::mt19937 random(seed);
    for (std::uint64_t i = from; i < to; ++i)
        file[i] = seed == 0 ? 0 : static_cast<std::uint8_t>(random());
    return {from, to};
}

Hit setByte(Bytes& file, std::uint64_t at, std::uint8_t value) {
    file[at] = value;
    return {at, at + 1};
}

Hit flipBit(Bytes& file, std::uint64_t at, int bit) {
    file[at] ^= static_cast<std::uint8_t>(1 << bit);
    return {at, at + 1};
}

// Flips the lowest bit from 64 up of the size field of the chunk at header that is set (to
// shrink the size) or clear (to grow it): one bit flip that moves the chunk's end.
Hit flipSizeBit(Bytes& file, std::uint64_t header, bool set) {
    // The size is little-endian, so its bit 9 is bit 1 of the second size byte. For a size of 4660
    // (0x1234), set finds bit 9 and shrinks it by 512 to 4148; clear finds bit 6 and grows it by
    // 64 to 4724.
    for (int bit = 6; bit < 32; ++bit) {
        const std::uint64_t at = header + 4 + static_cast<std::uint64_t>(bit / 8);
        if (((file[at] >> (bit % 8)) & 1) == (set ? 1 : 0)) return flipBit(file, at, bit % 8);
    }
    throw std::logic_error("no such bit");
}

Hit erase(Bytes& file, std::uint64_t from, std::uint64_t count) {
    const auto begin = file.begin() + static_cast<std::ptrdiff_t>(from);
    file.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
    return {from, from + count};
}

Hit insert(Bytes& file, std::uint64_t at, const Bytes& bytes) {
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
    return {at, at};
}

Hit duplicateBlock(Bytes& file, std::uint64_t block) {
    const auto begin = file.begin() + static_cast<std::ptrdiff_t>(block);
    // The block is copied first, because inserting into a vector can invalidate iterators into it.
    // The copy goes right behind the original, so a frame is hit when it spans that seam.
    const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(kBlock));
    return insert(file, block + kBlock, copy);
}

// A random 4 KiB-aligned block past the headers (seeded, so every run hits the same bytes).
std::uint64_t randomBlock(const Layout& layout, std::uint32_t seed) {
    std::mt19937 random(seed);
    // Leaves out the block with the movi header and, at the end, the last whole block and the rest
    // behind it. With the header in block 0 and a file of 100,000 bytes there are 24 whole blocks,
    // so the choice is 1 to 22. The file must be long enough for at least one candidate, or the
    // modulo would divide by zero.
    const std::uint64_t first = blockAt(layout.moviHeader) / kBlock + 1;
    const std::uint64_t last = layout.fileSize / kBlock - 2;
    return (first + random() % (last - first + 1)) * kBlock;
}

std::vector<Damage> damages() {
    // The number added to a frame header picks the field that is hit: byte 3 is the last letter of
    // the code, where bit 5 turns c into C, and bit 6 of byte 7 is bit 30 of the size, worth 1
    // GiB.
    std::vector<Damage> all = {
        {"ZeroedHeaderCluster", [](Bytes& f, const Layout&) { return fill(f, 0, kBlock, 0); }},
        {"RiffCodeHit", [](Bytes& f, const Layout&) { return setByte(f, 2, 'X'); }},
        {"AviCodeHit", [](Bytes& f, const Layout&) { return setByte(f, 9, 'W'); }},
        {"RandomSecondBlock", [](Bytes& f, const Layout&) { return fill(f, kBlock, kBlock, 5); }},
        {"MoviCodeLIZT",
         [](Bytes& f, const Layout& l) { return setByte(f, l.moviHeader + 3, 'Z'); }},
        {"MoviCodeLIS{",
         [](Bytes& f, const Layout& l) { return setByte(f, l.moviHeader + 3, '{'); }},
        {"MoviSizeOne",
         [](Bytes& f, const Layout& l) {
             // fill clears all four size bytes and reports them as hit; the 1 then goes into the
             // lowest one. A list of one byte has no room even for its type.
             const Hit hit = fill(f, l.moviHeader + 4, 4, 0);
             f[l.moviHeader + 4] = 1;
             return hit;
         }},
        {"ZeroedMiddleBlock",
         [](Bytes& f, const Layout& l) {
             // The block can start up to 4,095 bytes before the header, so earlier frames may be
             // hit as well.
             return fill(f, blockAt(l.header(l.middle())), kBlock, 0);
         }},
        {"RandomMiddleBlock",
         [](Bytes& f, const Layout& l) {
             return fill(f, blockAt(l.header(l.frames.size() / 3)), kBlock, 9);
         }},
        {"ZeroedLastBlock",
         [](Bytes& f, const Layout& l) { return fill(f, blockAt(l.fileSize - 1), kBlock, 0); }},
        {"LostMiddleBlock",
         [](Bytes& f, const Layout& l) { return erase(f, blockAt(l.header(l.middle())), kBlock); }},
        {"DuplicatedMiddleBlock",
         [](Bytes& f, const Layout& l) {
             return duplicateBlock(f, blockAt(l.header(l.middle())));
         }},
        {"CutInsideFrame",
         [](Bytes& f, const Layout& l) {
             // With 40 frames this is frame 35, counted from 0: its header and 100 bytes stay,
             // while frames 0 to 34 are whole and must come back.
             const std::uint64_t at = l.payload(l.frames.size() - 5) + 100;
             f.resize(at);
             return Hit{at, at, true};
         }},
        {"CutInsideHeader",
         [](Bytes& f, const Layout& l) {
             const std::uint64_t at = l.header(l.middle()) + 5;
             f.resize(at);
             return Hit{at, at, true};
         }},
        {"FrameCodeBitFlip",
         [](Bytes& f, const Layout& l) { return flipBit(f, l.header(l.middle()) + 3, 5); }},
        {"FrameSizeRunsPastTheFile",
         [](Bytes& f, const Layout& l) { return flipBit(f, l.header(l.middle()) + 7, 6); }},
        {"FrameSizeTooLong",
         [](Bytes& f, const Layout& l) { return flipSizeBit(f, l.header(l.middle()), false); }},
        {"FrameSizeTooShort",
         [](Bytes& f, const Layout& l) { return flipSizeBit(f, l.header(l.middle()), true); }},
        {"PayloadBitFlip",
         [](Bytes& f, const Layout& l) { return flipBit(f, l.payload(l.middle()) + 500, 3); }},
        {"ThreeBytesBeforeAHeader",
         [](Bytes& f, const Layout& l) { return insert(f, l.header(l.middle()), bytesOf("k7#")); }},
        {"BytesLostInsideAFrame",
         [](Bytes& f, const Layout& l) { return erase(f, l.payload(l.middle()) + 300, 100); }},
        {"BytesAddedInsideAFrame",
         [](Bytes& f, const Layout& l) {
             return insert(f, l.payload(l.middle()) + 300, Bytes(100, 0x5A));
         }},
    };
    // Adding 10 to 40 to the seed gives each kind of damage its own random sequence. seed is
    // captured by value because the functions run after the loop is over.
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const std::string n = std::to_string(seed);
        all.push_back({"ZeroedBlock" + n, [seed](Bytes& f, const Layout& l) {
                           return fill(f, randomBlock(l, seed), kBlock, 0);
                       }});
        all.push_back({"RandomBlock" + n, [seed](Bytes& f, const Layout& l) {
                           return fill(f, randomBlock(l, seed + 10), kBlock, seed);
                       }});
        all.push_back({"LostBlock" + n, [seed](Bytes& f, const Layout& l) {
                           return erase(f, randomBlock(l, seed + 20), kBlock);
                       }});
        all.push_back({"DuplicatedBlock" + n, [seed](Bytes& f, const Layout& l) {
                           return duplicateBlock(f, randomBlock(l, seed + 30));
                       }});
        all.push_back({"BitFlip" + n, [seed](Bytes& f, const Layout&) {
                           std::mt19937 random(seed + 40);
                           return flipBit(f, random() % f.size(), static_cast<int>(random() % 8));
                       }});
    }
    return all;
}

bool intact(const ChunkLocation& frame, const Hit& hit) {
    const std::uint64_t begin = frame.headerOffset;
    const std::uint64_t end = begin + 8 + frame.size;
    if (hit.cut) return end <= hit.from;
    // For a frame from 1000 to 1208, an insertion at 1000 or 1208 leaves its bytes together, while
    // one at 1100 splits it.
    if (hit.from == hit.to) return !(begin < hit.from && hit.from < end);
    return end <= hit.from || hit.to <= begin;
}

// Zeros behind the end-of-image marker are no part of the picture and are not expected in the
// movie, so the original frames lose them before the comparison. Two bytes are kept whatever they
// are, which ends the loop on a buffer of zeros.
Bytes withoutZeroPadding(Bytes jpeg) {
    while (jpeg.size() > 2 && jpeg.back() == 0) jpeg.pop_back();
    return jpeg;
}

// How many of these packets are one of the original frames.
std::size_t originalsAmong(const std::vector<Bytes>& packets, const std::vector<Bytes>& originals) {
    const auto key = [](const Bytes& b) { return std::string(b.begin(), b.end()); };
    std::set<std::string> known;
    for (const Bytes& o : originals) known.insert(key(o));
    return static_cast<std::size_t>(std::count_if(
        packets.begin(), packets.end(), [&](const Bytes& p) { return known.contains(key(p)); }));
}

std::vector<Bytes> packetsOf(const std::filesystem::path& file) {
    try {
        return readVideoStream(file).packets;
    } catch (const std::runtime_error&) {
        return {}; // ffmpeg does not take the file as a video at all
    }
}

// An AVI made by a real tool, with its frames as that tool's reader gives them.
struct Source {
    std::string name;
    Bytes file;
    Layout layout;
    std::vector<Bytes> frames; // the payloads, in file order
};

std::optional<Source> sourceFrom(const std::string& name, const std::filesystem::path& avi) {
    if (!std::filesystem::exists(avi)) return std::nullopt;
    Source source{name, readFile(avi), {}, {}};
    source.layout.fileSize = source.file.size();
    source.layout.frames = frameChunks(avi);
    for (const ChunkLocation& chunk : allChunks(avi)) {
        if (chunk.id != "LIST" || source.layout.moviHeader != 0) continue;
        const auto type = source.file.begin() + static_cast<std::ptrdiff_t>(chunk.headerOffset + 8);
        if (Bytes(type, type + 4) == bytesOf("movi")) source.layout.moviHeader = chunk.headerOffset;
    }
    for (const ChunkLocation& chunk : source.layout.frames) {
        const auto begin =
            source.file.begin() + static_cast<std::ptrdiff_t>(chunk.headerOffset + 8);
        source.frames.emplace_back(begin, begin + chunk.size);
    }
    // Checks the chunk positions against ffmpeg's reading of the undamaged file. If the two
    // disagreed, intact() would judge by wrong ranges and the later results would mean little.
    EXPECT_EQ(source.frames, readVideoStream(avi).packets) << name;
    return source;
}

class DamagedRealAVITest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. folder_ has to be set first, because made
    // builds its paths from it.
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        const auto made = [](const std::string& name) { return *folder_ / (name + ".avi"); };
        makeMJPEGAVI(made("ffmpeg"), {.width = 160,
                                      .height = 120,
                                      .framesPerSecond = 10,
                                      .frameCount = 40,
                                      .withAudio = true});
        // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing; that or an
        // empty value skips the tool. The arguments match the ffmpeg file: 40 frames of 160 x 120
        // at 10 fps.
        const std::string python = REELMEND_PYTHON3;
        if (!python.empty() && !python.ends_with("NOTFOUND"))
            runProgram({python, REELMEND_OPENCV_AVI_SCRIPT, made("opencv").string(), "40", "160",
                        "120", "10"});
        const std::string gst = REELMEND_GST_LAUNCH;
        if (!gst.empty() && !gst.ends_with("NOTFOUND"))
            runProgram({gst, "-q", "videotestsrc", "num-buffers=40", "pattern=ball", "!",
                        "video/x-raw,width=160,height=120,framerate=10/1", "!", "jpegenc", "!",
                        "avimux", "!", "filesink", "location=" + made("gstreamer").string()});
        sources_ = new std::vector<Source>;
        for (const std::string name : {"ffmpeg", "opencv", "gstreamer"})
            if (auto source = sourceFrom(name, made(name))) sources_->push_back(*source);
    }
    static void TearDownTestSuite() {
        delete sources_;
        delete folder_;
    }

    // Static because gtest makes a new fixture object for each test, while the sources are shared.
    // Tests damage copies of them.
    static TempDir* folder_;
    static std::vector<Source>* sources_;
};

TempDir* DamagedRealAVITest::folder_ = nullptr;
std::vector<Source>* DamagedRealAVITest::sources_ = nullptr;

// Sound files are walked, never scanned, and give every frame.
TEST_F(DamagedRealAVITest, SoundFilesNeedNoMending) {
    TempDir dir;
    for (const Source& source : *sources_) {
        SCOPED_TRACE(source.name);
        writeFile(dir / "sound.avi", source.file);
        const RepairResult result = TimelapseRepairer().repair(dir / "sound.avi", dir / "out.mov");
        EXPECT_FALSE(result.resynchronised);
        EXPECT_EQ(result.skippedFrames, 0);
        EXPECT_FALSE(result.frameRateAssumed);
        std::vector<Bytes> expected;
        for (const Bytes& f : source.frames) expected.push_back(withoutZeroPadding(f));
        EXPECT_EQ(readVideoStream(dir / "out.mov").packets, expected);
        std::filesystem::remove(dir / "out.mov");
    }
}

TEST_F(DamagedRealAVITest, EveryIntactFrameAndNeverFewerThanFfmpeg) {
    // Without a source the loops below would pass without testing anything. One or two missing
    // writers are merely reported.
    ASSERT_FALSE(sources_->empty());
    if (sources_->size() < 3) std::cerr << "only " << sources_->size() << " of 3 writers found\n";
    TempDir dir;
    const std::vector<Damage> table = damages();
    std::size_t files = 0, intactTotal = 0, oursTotal = 0, ffmpegTotal = 0;
    for (const Source& source : *sources_) {
        std::vector<Bytes> stripped;
        for (const Bytes& f : source.frames) stripped.push_back(withoutZeroPadding(f));
        for (const Damage& damage : table) {
            SCOPED_TRACE(source.name + "/" + damage.name);
            Bytes file = source.file;
            const Hit hit = damage.apply(file, source.layout);
            std::vector<Bytes> intactFrames;
            for (std::size_t i = 0; i < source.frames.size(); ++i)
                if (intact(source.layout.frames[i], hit)) intactFrames.push_back(stripped[i]);

            const auto avi = dir / (source.name + "-" + damage.name + ".avi");
            const auto movie = dir / "movie.mov";
            writeFile(avi, file);
            std::vector<Bytes> samples;
            try {
                TimelapseRepairer().repair(avi, movie);
                samples = readVideoStream(movie).packets;
                std::filesystem::remove(movie);
            } catch (const VideoRepairException& e) {
                // The repair may refuse a file when no frame survived. samples stays empty then,
                // so ffmpeg must not have found an original frame either.
                EXPECT_TRUE(intactFrames.empty()) << e.what();
            }
            const std::size_t ours = originalsAmong(samples, stripped);
            // ffmpeg hands out payloads with their padding, so its packets are matched against the
            // unstripped frames and ours against the stripped ones.
            const std::size_t ffmpeg = originalsAmong(packetsOf(avi), source.frames);
            EXPECT_GE(ours, ffmpeg);
            ++files;
            intactTotal += intactFrames.size();
            oursTotal += ours;
            ffmpegTotal += ffmpeg;
            // Every intact frame, in order: the intact frames are a subsequence of the samples.
            std::size_t found = 0;
            // One pass is enough: found moves on when the next awaited frame turns up, and other
            // samples, such as damaged frames, are passed over. With A and C intact, the samples
            // A, x, C give 2, but C, A give 1 and fail.
            for (const Bytes& sample : samples)
                if (found < intactFrames.size() && sample == intactFrames[found]) ++found;
            EXPECT_EQ(found, intactFrames.size())
                << "intact " << intactFrames.size() << ", ours " << ours << " of " << samples.size()
                << ", ffmpeg " << ffmpeg;
            std::filesystem::remove(avi);
        }
    }
    // The totals, for whoever compares runs: intact frames, and original frames each side reads.
    std::cerr << files << " damaged files, " << intactTotal << " intact frames; original frames "
              << "in our movies " << oursTotal << ", read by ffmpeg " << ffmpegTotal << "\n";
}

} // namespace
} // namespace reelmend::test
