// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "engine/video_repair_error.h"
#include "tests/support/movie_reader.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Runs whole repairs on small AVIs built in a temporary folder and checks the result, the files
// left on disk and the order of the callbacks. The repair tests build their input, call repair and
// compare the movie or the folder listing with sizes and rates chosen beforehand. Two callback
// tests share a flag that the progress callback sets, which splits a repair into the time before
// and after the first copied frame. The last two tests check the duration arithmetic and the error
// texts without touching a file.
TEST(TimelapseRepairerTest, RepairWritesBesideTheAVIWithoutCallbacks) {
    TempDir dir;
    const Bytes avi =
        makeAVI({.rate = 30, .frames = {tinyJPEG(500), tinyJPEG(600, 64, 48, 1), tinyJPEG(700)}});
    writeFile(dir / "print.avi", avi);

    const RepairResult result = TimelapseRepairer().repair(dir / "print.avi");
    EXPECT_EQ(result.inputURL, dir / "print.avi");
    EXPECT_EQ(result.outputURL, dir / "print_fixed.mov");
    EXPECT_EQ(result.frameCount, 3);
    // Three frames at 30 per second last 3 / 30 = 0.1 seconds.
    EXPECT_DOUBLE_EQ(result.duration, 0.1);
    // The 1800 is the frame data, 500 + 600 + 700 bytes, so a JPEG that was padded, cut or written
    // twice would change the size.
    EXPECT_EQ(std::filesystem::file_size(dir / "print_fixed.mov"), 36u + 1800 + 563 + 36);
    EXPECT_EQ(readFile(dir / "print.avi"), avi);
}

TEST(TimelapseRepairerTest, RepairUsesTheGivenOutputAndReportsProgress) {
    TempDir dir;
    writeFile(dir / "print.avi", makeAVI({.frames = {tinyJPEG(500), tinyJPEG(600)}}));
    std::vector<double> progress;
    const RepairResult result = TimelapseRepairer().repair(
        dir / "print.avi", dir / "chosen.mov", [&](double p) { progress.push_back(p); });
    EXPECT_EQ(result.outputURL, dir / "chosen.mov");
    EXPECT_TRUE(std::filesystem::exists(dir / "chosen.mov"));
    // Progress is the share of frames copied: 1 of 2, then 2 of 2.
    EXPECT_EQ(progress, (std::vector<double>{0.5, 1.0}));

    // When the name was taken while the movie was written, the result names the one used.
    const RepairResult second =
        TimelapseRepairer().repair(dir / "print.avi", dir / "print_fixed.mov", [&](double) {
            // The callback runs once the repair is under way, so the name was still free when it
            // was asked for. The movie must then move on to a numbered name and leave the other
            // file's bytes alone.
            writeFile(dir / "print_fixed.mov", bytesOf("taken meanwhile"));
        });
    EXPECT_EQ(second.outputURL, dir / "print_fixed_2.mov");
    EXPECT_EQ(readFile(dir / "print_fixed.mov"), bytesOf("taken meanwhile"));
}

TEST(TimelapseRepairerTest, GivenFrameRateRetimesTheMovie) {
    TempDir dir;
    writeFile(dir / "print.avi", makeAVI({.rate = 30, .frames = {tinyJPEG(500), tinyJPEG(600)}}));
    const RepairResult result =
        TimelapseRepairer().repair(dir / "print.avi", dir / "a.mov", {}, {}, {}, FrameRate{25, 1});
    // The given rate wins over the 30 in the AVI: 2 / 25 = 0.08 seconds, where the file's own rate
    // would give about 0.067.
    EXPECT_DOUBLE_EQ(result.duration, 0.08);
    EXPECT_FALSE(result.frameRateAssumed);
    const VideoStreamContents movie = readVideoStream(dir / "a.mov");
    EXPECT_EQ(movie.timeBaseDenominator, 25);
    // Timestamps count in units of 1/25 second, so consecutive frames are one unit apart.
    EXPECT_EQ(movie.timestamps, (std::vector<std::int64_t>{0, 1}));
    // A zero on either side of the fraction is refused, since neither gives a usable frame
    // duration.
    for (const FrameRate bad : {FrameRate{0, 1}, FrameRate{25, 0}})
        EXPECT_THROW(TimelapseRepairer().repair(dir / "print.avi", dir / "b.mov", {}, {}, {}, bad),
                     VideoRepairException);
    // The refused rates must not leave b.mov or a temporary file behind.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"a.mov", "print.avi"}));
}

TEST(TimelapseRepairerTest, FailuresLeaveNothingOnDisk) {
    TempDir dir;
    writeFile(dir / "notes.avi", bytesOf("just some text, not a video"));
    writeFile(dir / "print.avi", makeAVI({.frames = {tinyJPEG(500)}}));
    // The first input fails because of its content and has no cancellation test. The second is a
    // good AVI that fails because its test answers true.
    const std::vector<std::pair<std::filesystem::path, CancellationTest>> attempts = {
        {dir / "notes.avi", {}},
        {dir / "print.avi", [] { return true; }},
    };
    for (const auto& [input, cancel] : attempts) {
        SCOPED_TRACE(input.string());
        EXPECT_THROW(TimelapseRepairer().repair(input, std::nullopt, {}, cancel),
                     VideoRepairException);
    }
    // With no output given, a leftover would lie beside the input, so listing this one folder is
    // enough to find it.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"notes.avi", "print.avi"}));
}

TEST(TimelapseRepairerTest, CancellationIsAskedWhileTheAVIIsRead) {
    TempDir dir;
    writeFile(dir / "print.avi", makeAVI({.frames = {tinyJPEG(500), tinyJPEG(600)}}));
    int askedBeforeFirstFrame = 0;
    bool copying = false;
    TimelapseRepairer().repair(
        dir / "print.avi", std::nullopt, [&](double) { copying = true; },
        [&] {
            // Questions asked after the first progress report belong to the copying and are not
            // counted.
            if (!copying) ++askedBeforeFirstFrame;
            return false;
        });
    // The writer asks once before the first frame; the parser asks between chunks.
    EXPECT_GT(askedBeforeFirstFrame, 1);
}

TEST(TimelapseRepairerTest, FoundFramesAreAnnouncedBeforeTheFirstIsCopied) {
    TempDir dir;
    const Bytes last = tinyJPEG(600, 64, 48, 1);
    const Bytes avi = makeAVI({.frames = {tinyJPEG(500), last}});
    writeFile(dir / "print.avi", avi);
    std::vector<AVIFrame> announced;
    bool copying = false;
    TimelapseRepairer().repair(
        dir / "print.avi", std::nullopt, [&](double) { copying = true; }, {},
        [&](const AVIVideoInfo& info) {
            // The flag turns true with the first progress report, so a late announcement would
            // fail here.
            EXPECT_FALSE(copying);
            // The list is copied out because it is compared after repair has returned.
            announced = info.frames;
        });
    ASSERT_EQ(announced.size(), 2u);
    // A frame is described by where its JPEG starts in the AVI and how many bytes it has, not by
    // the chunk around it.
    EXPECT_EQ(announced.back(), (AVIFrame{offsetOf(avi, last), 600}));
}

// 300 frames at 30000/1001 give 300 * 1001 = 300300, and 300300 / 30000 = 10.01, with the one
// rounding at the end. A zero rate gives 0 instead of a division by zero.
TEST(TimelapseRepairerTest, DurationMultipliesBeforeDividing) {
    EXPECT_DOUBLE_EQ(movieDuration(1800, 30, 1), 60.0);
    EXPECT_DOUBLE_EQ(movieDuration(300, 30000, 1001), 10.01);
    EXPECT_EQ(movieDuration(300, 0, 1), 0.0);
}

TEST(TimelapseRepairerTest, ErrorMessagesAreTheUsersTexts) {
    const std::vector<std::pair<VideoRepairError, std::string>> messages = {
        {VideoRepairError::cannotOpenInput, "The AVI file could not be opened."},
        {VideoRepairError::notAVI, "This file is not a supported AVI video."},
        {VideoRepairError::unsupportedVideo, "The AVI does not contain Motion JPEG video."},
        {VideoRepairError::noRecoverableFrames, "No recoverable Motion JPEG frames were found."},
        {VideoRepairError::invalidDimensions, "The video width or height is missing or invalid."},
        {VideoRepairError::invalidFrameRate, "The video frame rate is missing or invalid."},
        {VideoRepairError::truncatedFile,
         "The AVI appears to be truncated before a complete frame could be recovered."},
        {VideoRepairError::cannotCreateOutput, "The repaired MOV file could not be created."},
        {VideoRepairError::cancelled, "The repair was cancelled."},
    };
    // The text is reached both from the bare error code and from the exception's what(), and the
    // two must agree.
    for (const auto& [error, text] : messages) {
        EXPECT_EQ(message(error), text);
        EXPECT_EQ(VideoRepairException(error).what(), text);
    }
}

} // namespace
} // namespace reelmend::test
