// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/avi_parser.h"
#include "engine/file_io.h"
#include "engine/timelapse_repairer.h"
#include "share/share_error.h"
#include "share/share_plan.h"
#include "share/timelapse_sharer.h"
#include "tests/support/atom_tree.h"
#include "tests/support/decoded_video.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/movie_reader.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// A share's pictures differ from the source's by the encoding, and less than from the
// neighbouring frames of the moving test picture.
constexpr double kLeastFramePSNR = 30;
// Rounding in the conversion and the encoding moves a flat colour by a few levels; a range or
// matrix mistake moves it by ten or more.
constexpr int kMostChannelError = 5;

class TimelapseSharerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { av_log_set_level(AV_LOG_ERROR); }

    // What every share must be: H.264 High, 4:2:0 in limited-range BT.709 and tagged so, one
    // video stream alone, the index ahead of the media data.
    static void expectShare(const fs::path& mp4, int width, int height, std::int64_t frames,
                            double seconds) {
        SCOPED_TRACE(mp4.filename().string());
        const VideoStreamContents video = readVideoStream(mp4);
        EXPECT_NE(video.formatName.find("mp4"), std::string::npos) << video.formatName;
        EXPECT_EQ(video.codecName, "h264");
        EXPECT_EQ(video.profile, FF_PROFILE_H264_HIGH);
        EXPECT_EQ(video.pixelFormat, "yuv420p");
        EXPECT_EQ(video.colorRange, "tv");
        EXPECT_EQ(video.colorSpace, "bt709");
        EXPECT_EQ(video.colorPrimaries, "bt709");
        EXPECT_EQ(video.colorTransfer, "bt709");
        EXPECT_EQ(video.streamCount, 1);
        EXPECT_EQ(video.width, width);
        EXPECT_EQ(video.height, height);
        EXPECT_EQ(static_cast<std::int64_t>(video.packets.size()), frames);
        EXPECT_NEAR(video.durationSeconds, seconds, 0.001);
        const Bytes bytes = readFile(mp4);
        EXPECT_LT(findAtom(bytes, "moov").offset, findAtom(bytes, "mdat").offset);
    }

    // The names in the folder, to show that nothing was left or changed.
    std::vector<std::string> listing() const { return dir.listing(); }

    TempDir dir;
    TimelapseSharer sharer;
};

TEST_F(TimelapseSharerTest, SharesAnAVIAndItsRepairedMovieAlike) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 320, .height = 240, .framesPerSecond = 10, .frameCount = 90});
    const fs::path movie = TimelapseRepairer().repair(avi).outputURL;
    const ShareOptions options{.lengthSeconds = 1, .holdSeconds = 0.5};

    const ShareResult fromAVI = sharer.share(avi, options);
    const ShareResult fromMovie = sharer.share(movie, options);
    EXPECT_EQ(fromAVI.outputURL, dir / "print_share.mp4");
    EXPECT_EQ(fromMovie.outputURL, dir / "print_share_2.mp4");
    for (const ShareResult& result : {fromAVI, fromMovie}) {
        EXPECT_EQ(result.frameCount, 45); // 30 of the 90 frames, then half a second held
        EXPECT_EQ(result.heldFrames, 15);
        EXPECT_EQ(result.skippedFrames, 0);
        EXPECT_DOUBLE_EQ(result.duration, 1.5);
        expectShare(result.outputURL, 320, 240, 45, 1.5);
    }
    // The same frames went in, so the same pictures came out.
    EXPECT_EQ(readVideoStream(fromAVI.outputURL).packets,
              readVideoStream(fromMovie.outputURL).packets);

    // The first and the last kept frame are the source's first and last, closer to them than
    // to their neighbours; the held ones show the last.
    const std::vector<RGBPicture> source = decodeVideo(avi);
    const std::vector<RGBPicture> shared = decodeVideo(fromAVI.outputURL);
    ASSERT_EQ(source.size(), 90u);
    ASSERT_EQ(shared.size(), 45u);
    const SharePlan plan = planShare(90, {10, 1}, options);
    EXPECT_EQ(plan.sourceIndex(1), 3u);
    struct Check {
        std::size_t sharedIndex, sourceIndex, neighbour;
    };
    for (const Check& c : {Check{0, 0, 1}, Check{1, 3, 2}, Check{29, 89, 88}, Check{44, 89, 88}}) {
        SCOPED_TRACE("shared frame " + std::to_string(c.sharedIndex));
        const double right = psnr(source[c.sourceIndex], shared[c.sharedIndex]);
        EXPECT_GE(right, kLeastFramePSNR);
        EXPECT_GT(right, psnr(source[c.neighbour], shared[c.sharedIndex]) + 3);
    }
}

// Greys show where a range mistake is seen (limited range taken for full, or the other way
// round), a saturated colour where a matrix mistake is.
TEST_F(TimelapseSharerTest, ColoursLookAsInTheSource) {
    const fs::path avi = dir / "colours.avi";
    const std::vector<std::string> colours = {"0x303030", "0xC8C8C8", "0x2060C0", "0xE0A020"};
    std::string graph;
    for (std::size_t i = 0; i < colours.size(); ++i)
        graph += "color=c=" + colours[i] + ":s=64x48:r=10:d=0.3[c" + std::to_string(i) + "];";
    for (std::size_t i = 0; i < colours.size(); ++i) graph += "[c" + std::to_string(i) + "]";
    graph += "concat=n=" + std::to_string(colours.size());
    ASSERT_EQ(runProgram({"ffmpeg", "-nostdin", "-v", "error", "-filter_complex", graph, "-c:v",
                          "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p", avi.string()}),
              0);

    const ShareResult result = sharer.share(avi, {.lengthSeconds = std::nullopt, .holdSeconds = 0});
    const std::vector<RGBPicture> source = decodeVideo(avi);
    const std::vector<RGBPicture> shared = decodeVideo(result.outputURL);
    ASSERT_EQ(source.size(), 12u);
    ASSERT_EQ(shared.size(), 12u);
    for (std::size_t i = 1; i < 12; i += 3) {
        SCOPED_TRACE(colours[i / 3]);
        // The middle pixel, away from the blur of the frame's edge.
        const std::size_t at = (24 * 64 + 32) * 3;
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(shared[i].pixels[at + channel], source[i].pixels[at + channel],
                        kMostChannelError)
                << "channel " << channel;
    }
}

TEST_F(TimelapseSharerTest, WholePrintKeepsEveryFrameAtTheSourcesRate) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 96, .height = 64, .framesPerSecond = 12, .frameCount = 20});
    for (const double hold : {0.0, 0.5}) {
        SCOPED_TRACE(hold);
        const ShareResult result =
            sharer.share(avi, {.lengthSeconds = std::nullopt, .holdSeconds = hold});
        const std::int64_t frames = hold == 0 ? 20 : 26;
        EXPECT_EQ(result.frameCount, frames);
        expectShare(result.outputURL, 96, 64, frames, static_cast<double>(frames) / 12);
    }
}

TEST_F(TimelapseSharerTest, ScalesDownToTheChosenHeightKeepingTheAspect) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 1280, .height = 962, .framesPerSecond = 10, .frameCount = 2});
    const ShareOptions at720{.holdSeconds = 0, .maxHeight = 720};
    const ShareResult small = sharer.share(avi, at720);
    EXPECT_EQ(small.width, 958);
    EXPECT_EQ(small.height, 720);
    expectShare(small.outputURL, 958, 720, 2, 2.0 / 30);
    // Never enlarged.
    const ShareResult full = sharer.share(avi, {.holdSeconds = 0, .maxHeight = 1080});
    expectShare(full.outputURL, 1280, 962, 2, 2.0 / 30);
}

// Frames the walk accepts (they start and end like a JPEG) but that hold no picture, a frame
// whose coded data was hit by damage, and a frame of another size are left out; the hold shows
// the last frame that decoded.
TEST_F(TimelapseSharerTest, FramesThatDoNotDecodeAreSkipped) {
    const fs::path made = dir / "made.avi";
    makeMJPEGAVI(made, {.width = 96, .height = 64, .frameCount = 8});
    const fs::path other = dir / "other.avi";
    makeMJPEGAVI(other, {.width = 64, .height = 48, .frameCount = 1});
    const auto framesOf = [](const fs::path& file) {
        const Bytes bytes = readFile(file);
        std::vector<Bytes> frames;
        for (const AVIFrame& frame : AVIParser().parse(file).frames)
            frames.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(frame.offset),
                                bytes.begin() +
                                    static_cast<std::ptrdiff_t>(frame.offset + frame.size));
        return frames;
    };
    std::vector<Bytes> frames = framesOf(made);
    frames[2] = tinyJPEG(400, 96, 64); // headers without a scan
    frames[4] = framesOf(other)[0];
    // Bytes from the middle of the scan on replaced, as a damaged block of the card does.
    Bytes& hit = frames[5];
    for (std::size_t i = hit.size() / 2, seed = 7; i + 2 < hit.size();
         ++i, seed = seed * 75 % 65537)
        hit[i] = static_cast<std::uint8_t>(seed % 0xFF);
    frames[7] = tinyJPEG(300, 96, 64, 1);
    const fs::path avi = dir / "print.avi";
    writeFile(avi, makeAVI({.width = 96, .height = 64, .scale = 1, .rate = 10, .frames = frames}));

    const ShareResult result =
        sharer.share(avi, {.lengthSeconds = std::nullopt, .holdSeconds = 0.2});
    EXPECT_EQ(result.skippedFrames, 4);
    EXPECT_EQ(result.heldFrames, 2);
    EXPECT_EQ(result.frameCount, 6);
    expectShare(result.outputURL, 96, 64, 6, 0.6);
    const std::vector<RGBPicture> shared = decodeVideo(result.outputURL);
    const std::vector<RGBPicture> source = decodeVideo(made);
    EXPECT_GE(psnr(source[6], shared.back()), kLeastFramePSNR);
}

TEST_F(TimelapseSharerTest, FailuresLeaveNothingBehindAndTheInputUnchanged) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 64, .height = 48, .frameCount = 5});
    const fs::path share = sharer.share(avi).outputURL;
    const fs::path text = dir / "notes.avi";
    writeFile(text, bytesOf("plain text, not a video\n"));
    const fs::path undecodable = dir / "undecodable.avi";
    writeFile(undecodable, makeAVI({.frames = {tinyJPEG(300), tinyJPEG(301, 64, 48, 1)}}));
    const fs::path headerOnly = dir / "header.mov";
    writeFile(headerOnly, bytesOf(std::string("\0\0\0\x10"
                                              "ftypqt  \0\0\0\0",
                                              16)));
    fs::create_directory(dir / "folder.avi");

    struct Case {
        std::string name;
        fs::path input;
        ShareOptions options;
        std::optional<fs::path> output;
        ShareError expected;
    };
    const std::vector<Case> cases = {
        {"Missing", dir / "missing.avi", {}, {}, ShareError::cannotOpenInput},
        {"Folder", dir / "folder.avi", {}, {}, ShareError::cannotOpenInput},
        {"NotAVideo", text, {}, {}, ShareError::unsupportedInput},
        {"MovieWithoutIndex", headerOnly, {}, {}, ShareError::unsupportedInput},
        {"H264Movie", share, {}, {}, ShareError::unsupportedVideo},
        {"NoFrameDecodes", undecodable, {}, {}, ShareError::noDecodableFrames},
        {"HoldTooLong", avi, {.holdSeconds = 4}, {}, ShareError::invalidOptions},
        {"OutputFolderMissing",
         avi,
         {},
         dir / "gone/print_share.mp4",
         ShareError::cannotCreateOutput},
        {"OutputIsTheInput", avi, {}, avi, ShareError::cannotCreateOutput},
    };
    const std::vector<std::string> before = listing();
    const Bytes aviBytes = readFile(avi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            sharer.share(c.input, c.options, c.output);
            ADD_FAILURE() << "no failure";
        } catch (const ShareException& error) {
            EXPECT_EQ(error.error(), c.expected) << error.what();
            EXPECT_EQ(error.what(), message(c.expected));
        }
        EXPECT_EQ(listing(), before);
    }
    EXPECT_EQ(readFile(avi), aviBytes);
}

// Cancelling at each of the moments the share asks (walking the AVI, before each frame, while
// the encoder drains, after the final flush) leaves nothing; a share that is not cancelled
// reports its progress once per frame, the last report 1.
TEST_F(TimelapseSharerTest, CancelAtAnyMomentLeavesNothingBehind) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 64, .height = 48, .framesPerSecond = 10, .frameCount = 12});
    const ShareOptions options{.lengthSeconds = std::nullopt, .holdSeconds = 0.3};

    int polls = 0;
    std::vector<double> reports;
    const ShareResult whole = sharer.share(
        avi, options, std::nullopt, [&](double fraction) { reports.push_back(fraction); },
        [&] { return ++polls < 0; });
    ASSERT_EQ(reports.size(), 15u); // 12 frames and 3 held
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_DOUBLE_EQ(reports[i], static_cast<double>(i + 1) / 15);
    fs::remove(whole.outputURL);
    ASSERT_GT(polls, 15);

    const std::vector<std::string> before = listing();
    for (int cancelAt = 1; cancelAt <= polls; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        int asked = 0;
        try {
            sharer.share(avi, options, std::nullopt, {}, [&] { return ++asked == cancelAt; });
            ADD_FAILURE() << "not cancelled";
        } catch (const ShareException& error) {
            EXPECT_EQ(error.error(), ShareError::cancelled);
        }
        EXPECT_EQ(listing(), before);
    }
}

TEST_F(TimelapseSharerTest, NameTakenMeanwhileMovesToTheNextNumber) {
    const fs::path avi = dir / "print.avi";
    makeMJPEGAVI(avi, {.width = 64, .height = 48, .frameCount = 3});
    writeFile(dir / "print_share.mp4", bytesOf("someone else's"));
    const ShareResult result = sharer.share(avi, {}, dir / "print_share.mp4");
    EXPECT_EQ(result.outputURL, dir / "print_share_2.mp4");
    EXPECT_EQ(readFile(dir / "print_share.mp4"), bytesOf("someone else's"));
    expectShare(result.outputURL, 64, 48, 33, 1.1);
}

} // namespace
} // namespace reelmend::test
