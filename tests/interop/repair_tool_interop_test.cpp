// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "tests/support/avi_surgery.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/movie_reader.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Runs the built repair tool on AVIs written by ffmpeg and by OpenCV and reads the movies back to
// compare them with the originals packet by packet. The healthy AVI is read first to learn the
// expected JPEGs; only then is it damaged and handed to the tool. A clip describes one such file
// and the damage done to it. The OpenCV test skips itself where Python or OpenCV is not installed.
struct Clip {
    // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits
    // and underscores.
    std::string name;
    MJPEGClip clip;
    bool stripIndex;
    // The cut falls inside the last frame, so that frame can't be recovered and one fewer is
    // expected.
    bool cutLastFrame;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.name;
}

// The JPEGs a player would find in the healthy file, in order.
std::vector<Bytes> framesOf(const std::filesystem::path& avi) {
    const VideoStreamContents original = readVideoStream(avi);
    // An EXPECT, because ASSERT returns without a value and can't be used in a function that
    // returns one.
    EXPECT_EQ(original.codecName, "mjpeg");
    return original.packets;
}

class RepairToolInteropTest : public ::testing::TestWithParam<Clip> {};

TEST_P(RepairToolInteropTest, EveryWholeFrameArrivesUnchanged) {
    const Clip& c = GetParam();
    TempDir dir;
    const auto avi = dir / "timelapse.avi";
    makeMJPEGAVI(avi, c.clip);
    std::vector<Bytes> expected = framesOf(avi);
    // Makes sure the fixture itself is complete, so that a frame missing later is the repair's
    // doing.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.clip.frameCount));
    if (c.stripIndex) stripIndex(avi);
    if (c.cutLastFrame) {
        cutInLastFrame(avi);
        expected.pop_back();
    }
    // Taken after the damage, so the later comparison shows whether the tool changed its input.
    const Bytes damaged = readFile(avi);

    const auto log = dir / "tool.log";
    ASSERT_EQ(runProgram({REELMEND_REPAIR_TOOL, "--quiet", avi.string()}, log), 0)
        << readFile(log).data();
    const auto movie = dir / "timelapse_fixed.mov";
    ASSERT_TRUE(std::filesystem::exists(movie));
    EXPECT_EQ(readFile(avi), damaged);

    const VideoStreamContents repaired = readVideoStream(movie);
    // This is ffmpeg's one name for the whole MOV and MP4 family, not a list of formats found.
    EXPECT_EQ(repaired.formatName, "mov,mp4,m4a,3gp,3g2,mj2");
    EXPECT_EQ(repaired.codecName, "mjpeg");
    EXPECT_EQ(repaired.width, c.clip.width);
    EXPECT_EQ(repaired.height, c.clip.height);
    ASSERT_EQ(repaired.packets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(repaired.packets[i], expected[i]);
        EXPECT_EQ(repaired.timestamps[i], static_cast<std::int64_t>(i));
    }
    // The length follows from the frames that survived, so a cut clip is one frame shorter than it
    // was made.
    EXPECT_DOUBLE_EQ(repaired.durationSeconds,
                     static_cast<double>(expected.size()) / c.clip.framesPerSecond);
    // Equal packets show that the JPEGs arrived; this shows that a player can also decode them
    // from the new container.
    EXPECT_TRUE(ffmpegDecodesCleanly(movie));
}

// Covers each kind of damage alone, both together, and none. The last argument names the tests,
// giving for example
// FfmpegMadeClips/RepairToolInteropTest.EveryWholeFrameArrivesUnchanged/CutInLastFrame.
INSTANTIATE_TEST_SUITE_P(
    FfmpegMadeClips, RepairToolInteropTest,
    ::testing::Values(Clip{"Indexed", {160, 120, 10, 30, false}, false, false},
                      Clip{"IndexStripped", {160, 120, 10, 30, false}, true, false},
                      Clip{"WithAudioIndexStrippedAndCut", {176, 144, 15, 45, true}, true, true},
                      Clip{"CutInLastFrame", {320, 240, 30, 20, false}, false, true}),
    [](const ::testing::TestParamInfo<Clip>& param) { return param.param.name; });

// OpenCV's own MJPEG writer pads each JPEG with zero bytes after its end-of-image marker. Every
// frame is kept, without its padding.
TEST(OpenCVInteropTest, PaddedFramesAreAllKept) {
    const std::string python = REELMEND_PYTHON3;
    // CMake leaves a value ending in NOTFOUND when it can't find a program.
    if (python.empty() || python.ends_with("NOTFOUND")) GTEST_SKIP() << "no python3";
    TempDir dir;
    const auto avi = dir / "opencv.avi";
    const int made =
        runProgram({python, REELMEND_OPENCV_AVI_SCRIPT, avi.string(), "36", "160", "120", "10"});
    // The script's exit status 3 means that OpenCV is missing. It has to be tested before the
    // assertion, which treats other non-zero statuses as failures.
    if (made == 3) GTEST_SKIP() << "OpenCV for python3 is not installed";
    ASSERT_EQ(made, 0);

    std::vector<Bytes> expected = framesOf(avi);
    ASSERT_EQ(expected.size(), 36u);
    std::size_t padded = 0;
    for (Bytes& jpeg : expected) {
        // Searches backwards for the last byte that isn't zero. In FF D9 00 00 it stops at D9, and
        // base() then points just past it, so the erase removes the two zeros. A packet of nothing
        // but zeros becomes empty and fails the size check before its last bytes are read.
        const auto end = std::find_if(jpeg.rbegin(), jpeg.rend(), [](auto b) { return b != 0; });
        padded += end != jpeg.rbegin();
        jpeg.erase(end.base(), jpeg.end());
        ASSERT_GE(jpeg.size(), 2u);
        ASSERT_EQ(jpeg.end()[-2], 0xFF);
        ASSERT_EQ(jpeg.end()[-1], 0xD9);
    }
    EXPECT_GT(padded, 0u) << "the writer no longer pads: this test checks nothing";

    const auto log = dir / "tool.log";
    ASSERT_EQ(runProgram({REELMEND_REPAIR_TOOL, "--quiet", avi.string()}, log), 0)
        << readFile(log).data();
    const VideoStreamContents repaired = readVideoStream(dir / "opencv_fixed.mov");
    EXPECT_EQ(repaired.width, 160);
    EXPECT_EQ(repaired.height, 120);
    EXPECT_EQ(repaired.packets, expected);
    EXPECT_TRUE(ffmpegDecodesCleanly(dir / "opencv_fixed.mov"));
}

} // namespace
} // namespace reelmend::test
