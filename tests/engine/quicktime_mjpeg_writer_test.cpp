#include "engine/avi_parser.h"
#include "engine/quicktime_mjpeg_writer.h"
#include "engine/video_repair_error.h"
#include "tests/support/atom_tree.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace reelmend::test {
namespace {

class QuickTimeMJPEGWriterTest : public ::testing::Test {
protected:
    // Writes an AVI of the given frames and returns what the parser finds in it.
    AVIVideoInfo aviWithFrames(const std::vector<Bytes>& frames) {
        aviBytes = makeAVI({.frames = frames});
        writeFile(avi, aviBytes);
        return AVIParser().parse(avi);
    }

    template <typename Write> VideoRepairError writeFailure(Write&& write) {
        try {
            write();
        } catch (const VideoRepairException& e) {
            return e.error();
        }
        ADD_FAILURE() << "the write did not fail";
        return VideoRepairError::cancelled;
    }

    // After a failure: the AVI is untouched and nothing new is in the folder.
    void expectNothingLeftBehind() {
        EXPECT_EQ(dir.listing(), std::vector<std::string>{"clip.avi"});
        EXPECT_EQ(readFile(avi), aviBytes);
    }

    TempDir dir;
    std::filesystem::path avi = dir / "clip.avi";
    std::filesystem::path movie = dir / "clip_fixed.mov";
    Bytes aviBytes;
    QuickTimeMJPEGWriter writer;
};

TEST_F(QuickTimeMJPEGWriterTest, OneFrameMovieHasTheExactLayout) {
    const Bytes jpeg = tinyJPEG(1000);
    writer.write(avi, movie, aviWithFrames({jpeg}));

    const Bytes written = readFile(movie);
    ASSERT_EQ(written.size(), 1611u);
    EXPECT_EQ(readU64BE(written, 28), 1016u); // mdat size
    EXPECT_EQ(Bytes(written.begin() + 36, written.begin() + 1036), jpeg);
    EXPECT_EQ(findAtom(written, "moov").offset, 1036u);
    EXPECT_EQ(readU64BE(written, findAtom(written, "moov/trak/mdia/minf/stbl/co64").offset + 16),
              36u);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov"}));
}

TEST_F(QuickTimeMJPEGWriterTest, FramesAreCopiedBackToBackAndIndexed) {
    const std::vector<Bytes> frames = {tinyJPEG(301, 64, 48, 1), tinyJPEG(4000, 64, 48, 2),
                                       tinyJPEG(77, 64, 48, 3)};
    writer.write(avi, movie, aviWithFrames(frames));

    const Bytes written = readFile(movie);
    const std::size_t co64 = findAtom(written, "moov/trak/mdia/minf/stbl/co64").offset;
    std::uint64_t expectedOffset = 36;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const std::uint64_t offset = readU64BE(written, co64 + 16 + 8 * i);
        EXPECT_EQ(offset, expectedOffset);
        EXPECT_EQ(Bytes(written.begin() + static_cast<std::ptrdiff_t>(offset),
                        written.begin() + static_cast<std::ptrdiff_t>(offset + frames[i].size())),
                  frames[i]);
        expectedOffset += frames[i].size();
    }
}

TEST_F(QuickTimeMJPEGWriterTest, ProgressReachesOneBeforeTheIndexIsWritten) {
    const AVIVideoInfo info =
        aviWithFrames({tinyJPEG(100), tinyJPEG(100), tinyJPEG(100), tinyJPEG(100)});
    std::vector<double> reported;
    std::vector<std::uintmax_t> partialSizes;
    writer.write(avi, movie, info, [&](double fraction) {
        reported.push_back(fraction);
        partialSizes.push_back(std::filesystem::file_size(partialURL(movie)));
        EXPECT_FALSE(std::filesystem::exists(movie));
    });
    EXPECT_EQ(reported, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(partialSizes, (std::vector<std::uintmax_t>{136, 236, 336, 436}));
}

TEST_F(QuickTimeMJPEGWriterTest, ReplacesStalePartialAndExistingMovie) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(500)});
    writeFile(partialURL(movie), bytesOf("left over from a crash"));
    writeFile(movie, bytesOf("an older movie"));
    writer.write(avi, movie, info);
    EXPECT_EQ(std::filesystem::file_size(movie), 36u + 500 + 575);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov"}));
}

TEST_F(QuickTimeMJPEGWriterTest, FrameRunningPastTheEndIsTruncated) {
    AVIVideoInfo info = aviWithFrames({tinyJPEG(200), tinyJPEG(200)});
    info.frames.back().size += 1000;
    EXPECT_EQ(writeFailure([&] { writer.write(avi, movie, info); }),
              VideoRepairError::truncatedFile);
    expectNothingLeftBehind();
}

TEST_F(QuickTimeMJPEGWriterTest, CancellationBeforeAnyFrameOrBetweenFrames) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200), tinyJPEG(200), tinyJPEG(200)});
    for (int cancelAfter : {0, 2}) {
        SCOPED_TRACE(cancelAfter);
        int asked = 0;
        int progressCalls = 0;
        EXPECT_EQ(writeFailure([&] {
                      writer.write(
                          avi, movie, info, [&](double) { ++progressCalls; },
                          [&] { return asked++ == cancelAfter; });
                  }),
                  VideoRepairError::cancelled);
        EXPECT_EQ(progressCalls, cancelAfter);
        expectNothingLeftBehind();
    }
}

TEST_F(QuickTimeMJPEGWriterTest, MissingInputOrFolderIsReported) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    EXPECT_EQ(writeFailure([&] { writer.write(dir / "gone.avi", movie, info); }),
              VideoRepairError::cannotOpenInput);
    EXPECT_EQ(
        writeFailure([&] { writer.write(avi, dir / "no-such-folder" / "clip_fixed.mov", info); }),
        VideoRepairError::cannotCreateOutput);
    EXPECT_EQ(writeFailure([&] { writer.write(avi, avi / "clip_fixed.mov", info); }),
              VideoRepairError::cannotCreateOutput);
    expectNothingLeftBehind();
}

TEST_F(QuickTimeMJPEGWriterTest, ReadOnlyFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_EQ(writeFailure([&] { writer.write(avi, locked / "clip_fixed.mov", info); }),
              VideoRepairError::cannotCreateOutput);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST_F(QuickTimeMJPEGWriterTest, FailedMoveIntoPlaceLeavesNoPartialFile) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    std::filesystem::create_directory(movie); // a folder with something in it blocks the name
    writeFile(movie / "keep.txt", bytesOf("mine"));
    EXPECT_EQ(writeFailure([&] { writer.write(avi, movie, info); }),
              VideoRepairError::cannotCreateOutput);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov"}));
    EXPECT_EQ(readFile(movie / "keep.txt"), bytesOf("mine"));
}

TEST_F(QuickTimeMJPEGWriterTest, EmptyFolderInTheWayIsReplaced) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    std::filesystem::create_directory(movie);
    writer.write(avi, movie, info);
    EXPECT_TRUE(std::filesystem::is_regular_file(movie));
}

TEST_F(QuickTimeMJPEGWriterTest, NeverWritesOverTheAVIItself) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    const auto avi2 = dir / "clip_fixed.mov.partial";
    for (const auto& [input, output] :
         std::vector<std::pair<std::filesystem::path, std::filesystem::path>>{{avi, avi},
                                                                              {avi2, movie}}) {
        SCOPED_TRACE(input.string() + " -> " + output.string());
        writeFile(avi2, aviBytes);
        EXPECT_EQ(writeFailure([&] { writer.write(input, output, info); }),
                  VideoRepairError::cannotCreateOutput);
        EXPECT_EQ(readFile(input), aviBytes);
        std::filesystem::remove(avi2);
        expectNothingLeftBehind();
    }
}

TEST_F(QuickTimeMJPEGWriterTest, SecondWriterForTheSameNameKeepsOffTheFileInUse) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(300), tinyJPEG(400)});
    const auto other = dir / "other.avi";
    writeFile(other, makeAVI({.frames = {tinyJPEG(999)}}));
    const AVIVideoInfo otherInfo = AVIParser().parse(other);

    bool secondTried = false;
    writer.write(avi, movie, info, [&](double) {
        if (std::exchange(secondTried, true)) return;
        EXPECT_EQ(writeFailure([&] { writer.write(other, movie, otherInfo); }),
                  VideoRepairError::cannotCreateOutput);
    });
    EXPECT_TRUE(secondTried);
    EXPECT_EQ(std::filesystem::file_size(movie), 36u + 700 + 563 + 24);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov", "other.avi"}));
}

// A real write failure: the file-size limit makes the kernel refuse writes past 4 KiB.
TEST_F(QuickTimeMJPEGWriterTest, WriteFailureKeepsTheSystemErrorAndLeavesNothing) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(3000), tinyJPEG(3000)});
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writer.write(avi, movie, info);
        } catch (const std::system_error& e) {
            ::_exit(e.code().value() == EFBIG ? 10 : 11);
        } catch (...) {
            ::_exit(12);
        }
        ::_exit(13);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 10) << "10: EFBIG as std::system_error; 11: another errno; "
                                          "12: another exception; 13: no failure";
    expectNothingLeftBehind();
}

} // namespace
} // namespace reelmend::test
