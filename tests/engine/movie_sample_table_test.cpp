// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/avi_parser.h"
#include "engine/movie_sample_table.h"
#include "engine/quicktime_mjpeg_writer.h"
#include "tests/support/atom_tree.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/movie_reader.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace reelmend::test {
namespace {

// Checks that the frames of a movie can be found again through its own sample tables, both for
// movies the engine writes and for movies made by ffmpeg. lastVideoSample yields the position of
// the final frame and videoTrackSamples the whole list with its format and timing; the tests read
// the bytes at those positions and compare them with the frames that went in. The damage test
// patches a good movie in place with the put helpers and expects no last frame, and no listed
// frame beyond the end of the file.
void putU32BE(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Writes over the old code without moving anything, so the atom keeps its size and its neighbours
// stay where they are.
void putFourCC(Bytes& bytes, std::size_t at, std::string_view code) {
    std::copy(code.begin(), code.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The sample must lie inside the file, as the range is cut out of its bytes unchecked.
Bytes bytesAt(const std::filesystem::path& file, const MovieSample& sample) {
    const Bytes all = readFile(file);
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(sample.offset),
                 all.begin() + static_cast<std::ptrdiff_t>(sample.offset + sample.size));
}

class MovieSampleTableTest : public ::testing::Test {
protected:
    // Repairs an AVI of these frames with the engine's writer and returns the movie's bytes.
    Bytes writtenMovie(const std::vector<Bytes>& frames) {
        // The movie stays on disk at the fixture's path after the bytes are returned, and the
        // tests go on to read or overwrite it there.
        writeFile(avi, makeAVI({.frames = frames}));
        QuickTimeMJPEGWriter().write(avi, movie, AVIParser().parse(avi));
        return readFile(movie);
    }

    TempDir dir;
    std::filesystem::path avi = dir / "clip.avi";
    std::filesystem::path movie = dir / "clip_fixed.mov";
};

TEST_F(MovieSampleTableTest, FindsTheLastFrameOfMoviesTheWriterMakes) {
    // With one frame the last is also the first. With three, the last is the smallest, and the
    // differing contents let offsetOf find the right one.
    const std::vector<std::vector<Bytes>> cases = {
        {tinyJPEG(300)},
        {tinyJPEG(301, 64, 48, 1), tinyJPEG(4000, 64, 48, 2), tinyJPEG(77, 64, 48, 3)},
    };
    for (const std::vector<Bytes>& frames : cases) {
        SCOPED_TRACE(frames.size());
        const Bytes written = writtenMovie(frames);
        const std::optional<MovieSample> last = lastVideoSample(movie);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->offset, offsetOf(written, frames.back()));
        EXPECT_EQ(bytesAt(movie, *last), frames.back());
        std::filesystem::remove(movie);
    }
}

// Another muxer's layout: the index first, an audio track ahead of the video, and several
// samples in one chunk.
TEST_F(MovieSampleTableTest, FindsTheLastVideoPacketOfAnFFmpegMovie) {
    const std::filesystem::path source = dir / "source.avi";
    makeMJPEGAVI(source, {.width = 96, .height = 64, .frameCount = 12, .withAudio = true});
    const std::filesystem::path made = dir / "ffmpeg.mov";
    // Mapping 0:a before 0:v puts the audio track first, so the search has to pass over it.
    // Copying the streams keeps each JPEG packet unchanged, which allows a comparison byte by
    // byte.
    ASSERT_EQ(runProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", source.string(), "-map", "0:a",
                          "-map", "0:v", "-c", "copy", "-movflags", "+faststart", made.string()}),
              0);

    const std::optional<MovieSample> last = lastVideoSample(made);
    ASSERT_TRUE(last);
    EXPECT_EQ(bytesAt(made, *last), readVideoStream(made).packets.back());
    // Confirms that ffmpeg really put the index ahead of the media data, as this case depends on
    // that layout.
    EXPECT_LT(findAtom(readFile(made), "moov").offset, findAtom(readFile(made), "mdat").offset);
}

TEST_F(MovieSampleTableTest, ListsEveryFrameOfMoviesTheWriterMakes) {
    const std::vector<Bytes> frames = {tinyJPEG(301, 64, 48, 1), tinyJPEG(4000, 64, 48, 2),
                                       tinyJPEG(77, 64, 48, 3)};
    // 30000/1001 is no whole number of frames a second, so it shows that the rate arrives as the
    // time scale and the scale as the sample duration, with nothing rounded.
    writeFile(avi, makeAVI({.scale = 1001, .rate = 30000, .frames = frames}));
    QuickTimeMJPEGWriter().write(avi, movie, AVIParser().parse(avi));

    const std::optional<MovieVideoTrack> track = videoTrackSamples(movie);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->format, FourCC("jpeg"));
    EXPECT_EQ(track->timeScale, 30000u);
    EXPECT_EQ(track->sampleDuration, 1001u);
    ASSERT_EQ(track->samples.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(bytesAt(movie, track->samples[i]), frames[i]) << i;
}

TEST_F(MovieSampleTableTest, ListsEveryVideoPacketOfAnFFmpegMovie) {
    const std::filesystem::path source = dir / "source.avi";
    makeMJPEGAVI(source, {.width = 96, .height = 64, .frameCount = 12, .withAudio = true});
    const std::filesystem::path made = dir / "ffmpeg.mov";
    ASSERT_EQ(runProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", source.string(), "-map", "0:a",
                          "-map", "0:v", "-c", "copy", made.string()}),
              0);

    const std::optional<MovieVideoTrack> track = videoTrackSamples(made);
    ASSERT_TRUE(track);
    const std::vector<Bytes> packets = readVideoStream(made).packets;
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(track->samples.size(), packets.size());
    for (std::size_t i = 0; i < packets.size(); ++i)
        EXPECT_EQ(bytesAt(made, track->samples[i]), packets[i]) << i;
}

TEST_F(MovieSampleTableTest, MovieCutInItsMediaDataKeepsTheFramesBeforeTheCut) {
    // The index goes first, so a cut in the media data leaves the table whole.
    const std::filesystem::path source = dir / "source.avi";
    makeMJPEGAVI(source, {.width = 96, .height = 64, .frameCount = 12});
    const std::filesystem::path made = dir / "ffmpeg.mov";
    ASSERT_EQ(runProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", source.string(), "-c", "copy",
                          "-movflags", "+faststart", made.string()}),
              0);
    const std::optional<MovieVideoTrack> whole = videoTrackSamples(made);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->samples.size(), 12u);
    const MovieSample& eighth = whole->samples[7];
    // Leaves all but the last byte of the eighth frame. A frame that is only partly there must be
    // dropped, so seven remain, indices 0 to 6.
    std::filesystem::resize_file(made, eighth.offset + eighth.size - 1);

    const std::optional<MovieVideoTrack> cut = videoTrackSamples(made);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->samples,
              std::vector<MovieSample>(whole->samples.begin(), whole->samples.begin() + 7));
}

TEST_F(MovieSampleTableTest, DamagedOrForeignFilesHaveNoLastSample) {
    const Bytes good = writtenMovie({tinyJPEG(300), tinyJPEG(400, 64, 48, 1)});
    const std::string table = "moov/trak/mdia/minf/stbl/";
    // Offsets are looked up in the good movie. They hold for the bytes being damaged too, since
    // each case starts from a fresh copy of it.
    const auto at = [&](const std::string& path) { return findAtom(good, table + path).offset; };
    struct Case {
        std::string name;
        std::function<void(Bytes&)> damage;
    };
    // The engine's movies end with the index, so losing 20 bytes cuts into its tables, while
    // keeping only 200 bytes leaves no index at all. The count patches contradict the two frames
    // present: 1000 sizes claimed where two are stored, 3 samples in a chunk, or a first chunk
    // numbered 3.
    const std::vector<Case> cases = {
        {"CutInsideTheIndex", [&](Bytes& b) { b.resize(b.size() - 20); }},
        {"CutInsideTheMediaData", [&](Bytes& b) { b.resize(200); }},
        {"AnAVI", [&](Bytes& b) { b = makeAVI({.frames = {tinyJPEG(300)}}); }},
        {"Empty", [](Bytes& b) { b.clear(); }},
        {"NoSamples", [&](Bytes& b) { putU32BE(b, at("stsz") + 16, 0); }},
        {"SampleSizePastTheTable", [&](Bytes& b) { putU32BE(b, at("stsz") + 16, 1000); }},
        {"ChunkPastTheEnd",
         [&](Bytes& b) {
             // Offsets 24 and 28 are the high and low halves of the second chunk's 64-bit offset.
             // The 400-byte frame would then start 100 bytes before the end of the file and run
             // 300 past it.
             putU32BE(b, at("co64") + 24, 0);
             putU32BE(b, at("co64") + 28, static_cast<std::uint32_t>(b.size() - 100));
         }},
        {"MoreSamplesPerChunkThanSamples", [&](Bytes& b) { putU32BE(b, at("stsc") + 20, 3); }},
        {"FirstChunkBeyondTheChunks", [&](Bytes& b) { putU32BE(b, at("stsc") + 16, 3); }},
        {"NoChunkOffsets", [&](Bytes& b) { putFourCC(b, at("co64") + 4, "xxxx"); }},
        {"SoundTrackOnly",
         [&](Bytes& b) {
             // The handler type at offset 16 is what marks a track as video; the tables themselves
             // stay intact.
             putFourCC(b, findAtom(good, "moov/trak/mdia/hdlr").offset + 16, "soun");
         }},
        {"TableLargerThanItsParent",
         [&](Bytes& b) {
             // The size of the whole file is more than the enclosing minf can hold, so the child
             // would reach past its parent.
             putU32BE(b, findAtom(good, "moov/trak/mdia/minf/stbl").offset,
                      static_cast<std::uint32_t>(good.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes damaged = good;
        c.damage(damaged);
        writeFile(movie, damaged);
        EXPECT_EQ(lastVideoSample(movie), std::nullopt);
        // The frame list may keep what the damage spared, but never a frame outside the file,
        // and nothing of a file that is no movie with a video track.
        if (const std::optional<MovieVideoTrack> track = videoTrackSamples(movie)) {
            // In these three cases no video track exists to be listed, so getting one at all is a
            // failure.
            EXPECT_TRUE(c.name != "AnAVI" && c.name != "Empty" && c.name != "SoundTrackOnly");
            for (const MovieSample& sample : track->samples)
                EXPECT_LE(sample.offset + sample.size, damaged.size());
        }
    }
    // A path that doesn't exist and a directory both give an empty result rather than an
    // exception.
    EXPECT_EQ(lastVideoSample(dir / "missing.mov"), std::nullopt);
    EXPECT_EQ(lastVideoSample(dir.path()), std::nullopt);
}

} // namespace
} // namespace reelmend::test
