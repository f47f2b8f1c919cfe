// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/avi_parser.h"
#include "engine/frame_copier.h"
#include "engine/partial_movie_file.h"
#include "engine/quicktime_mjpeg_writer.h"
#include "engine/video_repair_error.h"
#include "tests/support/atom_tree.h"
#include "tests/support/movie_reader.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace reelmend::test {
namespace {

// Runs the movie writer on small AVIs made in memory and checks the QuickTime files it produces,
// down to offsets and sizes. The fixture writes an AVI, parses it and passes the parsed frame list
// to the writer, which copies the frames into a temporary file and moves that to a free name. Many
// tests use the progress callback as a hook in the middle of a write, to change files, move the
// folder or start a second write. Failure tests then check the error and that the folder holds
// what it held before.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The name the writer first tries for the unfinished movie.
std::filesystem::path partialURL(const std::filesystem::path& movie) {
    // Attempt 0 turns clip_fixed.mov into clip_fixed.mov.partial. Tests put obstacles at this path
    // or measure the file there, so it must match the writer's own first choice.
    return movie.parent_path() / temporaryMovieName(movie.filename().string(), 0, NAME_MAX);
}

class QuickTimeMJPEGWriterTest : public ::testing::Test {
protected:
    // Writes an AVI of the given frames and returns what the parser finds in it.
    AVIVideoInfo aviWithFrames(const std::vector<Bytes>& frames) {
        // The bytes are kept for later comparison with the file on disk. Another call overwrites
        // both clip.avi and this copy, so parsed info from an earlier call fits only if the frames
        // are the same.
        aviBytes = makeAVI({.frames = frames});
        writeFile(avi, aviBytes);
        return AVIParser().parse(avi);
    }

    // Turns an expected failure into its error code. Only VideoRepairException is caught; an
    // exception of another type leaves the helper and fails the test.
    template <typename Write> VideoRepairError writeFailure(Write&& write) {
        try {
            write();
        } catch (const VideoRepairException& e) {
            return e.error();
        }
        ADD_FAILURE() << "the write did not fail";
        // Only there to return something. The failure is already recorded, so a test that expects
        // cancelled cannot pass through this value.
        return VideoRepairError::cancelled;
    }

    // After a failure: the AVI is untouched and nothing new is in the folder.
    void expectNothingLeftBehind() {
        // The whole listing is compared, so a test that adds files or folders of its own has to
        // remove them before it calls this.
        EXPECT_EQ(dir.listing(), std::vector<std::string>{"clip.avi"});
        EXPECT_EQ(readFile(avi), aviBytes);
    }

    // Declared first because avi and movie below are built from it, and members are initialised in
    // the order of their declaration.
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
    // 36 bytes come before the first frame, then 1000 bytes of JPEG and a moov of 575 bytes: 1611
    // in all.
    ASSERT_EQ(written.size(), 1611u);
    // The 64-bit size counts the 16-byte atom header as well as the 1000 bytes of frame data.
    EXPECT_EQ(readU64BE(written, 28), 1016u); // mdat size
    EXPECT_EQ(Bytes(written.begin() + 36, written.begin() + 1036), jpeg);
    EXPECT_EQ(findAtom(written, "moov").offset, 1036u);
    // In co64 the size, type, version with flags and entry count take 4 bytes each, so the first
    // 8-byte chunk offset is at 16.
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
    // With frames of 301, 4000 and 77 bytes the offsets must be 36, 337 and 4337. A single byte of
    // padding between frames would break this.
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

TEST_F(QuickTimeMJPEGWriterTest, ATitleIsKeptForPlayersAtTheEndOfTheMovie) {
    const std::vector<Bytes> frames = {tinyJPEG(301, 64, 48, 1), tinyJPEG(400, 64, 48, 2)};
    writer.write(avi, movie, aviWithFrames(frames));
    const Bytes untitled = readFile(movie);
    EXPECT_EQ(readVideoStream(movie).title, "");
    // The name has to be free again. Otherwise the titled movie would go to clip_fixed_2.mov, and
    // the reads below would find the untitled one.
    std::filesystem::remove(movie);
    writer.write(avi, movie, aviWithFrames(frames), {}, {}, "Benchy_PLA Gehäuse");

    // The same movie up to its moov, which ends with the title's user data.
    const Bytes titled = readFile(movie);
    const std::size_t moov = findAtom(untitled, "moov").offset;
    ASSERT_GT(titled.size(), untitled.size());
    // The comparison stops where moov begins, since the size stored in moov itself grows with the
    // title.
    EXPECT_TRUE(std::equal(untitled.begin(), untitled.begin() + static_cast<std::ptrdiff_t>(moov),
                           titled.begin()));
    // moov is the last atom, so user data that starts exactly at the old end of the file was
    // appended to it without moving anything before it.
    EXPECT_EQ(findAtom(titled, "moov/udta").offset, untitled.size());
    const VideoStreamContents read = readVideoStream(movie);
    EXPECT_EQ(read.title, "Benchy_PLA Gehäuse");
    EXPECT_EQ(read.packets, frames);
}

TEST_F(QuickTimeMJPEGWriterTest, ProgressReachesOneBeforeTheIndexIsWritten) {
    const AVIVideoInfo info =
        aviWithFrames({tinyJPEG(100), tinyJPEG(100), tinyJPEG(100), tinyJPEG(100)});
    std::vector<double> reported;
    std::vector<std::uintmax_t> partialSizes;
    writer.write(avi, movie, info, [&](double fraction) {
        reported.push_back(fraction);
        partialSizes.push_back(std::filesystem::file_size(partialURL(movie)));
        // The final name must not appear while frames are still being copied; a half-written movie
        // is visible only under its temporary name.
        EXPECT_FALSE(std::filesystem::exists(movie));
    });
    EXPECT_EQ(reported, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    // Each frame is in the file when it is reported (nearby frames are copied together), and
    // the index is not.
    for (std::size_t i = 0; i < partialSizes.size(); ++i) EXPECT_GE(partialSizes[i], 136 + 100 * i);
    // 36 bytes plus four frames of 100. Even when 1.0 is reported, no byte of the index has been
    // written.
    EXPECT_EQ(partialSizes.back(), 436u);
}

TEST_F(QuickTimeMJPEGWriterTest, ReplacesAStalePartialFile) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(500)});
    writeFile(partialURL(movie), bytesOf("left over from a crash"));
    EXPECT_EQ(writer.write(avi, movie, info), movie);
    // 575 is the size of a moov with one frame. An exact total also shows that none of the
    // leftover text remained in the file.
    EXPECT_EQ(std::filesystem::file_size(movie), 36u + 500 + 575);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov"}));
}

// Whatever takes the output name while the movie is written (another tool's movie, a folder)
// stays; the movie takes the next free numbered name, however the file system moves files.
TEST_F(QuickTimeMJPEGWriterTest, NeverReplacesWhatTookTheNameMeanwhile) {
    using Method = PartialMovieFile::MoveMethod;
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(500)});
    for (const Method method :
         {Method::renameNoReplace, Method::linkThenUnlink, Method::checkThenRename}) {
        SCOPED_TRACE(static_cast<int>(method));
        writer.moveMethod = method;
        bool taken = false;
        const auto written = writer.write(avi, movie, info, [&](double) {
            // The names are taken after the write has begun, so a check made only at the start
            // would miss them. With a file at clip_fixed.mov and a folder at clip_fixed_2.mov, the
            // first free name is clip_fixed_3.mov.
            writeFile(movie, bytesOf("another tool's movie"));
            std::filesystem::create_directory(dir / "clip_fixed_2.mov");
            taken = true;
        });
        // Without this, a callback that never ran would show up only as a puzzling wrong name
        // below.
        ASSERT_TRUE(taken);
        EXPECT_EQ(written, dir / "clip_fixed_3.mov");
        EXPECT_EQ(std::filesystem::file_size(written), 36u + 500 + 575);
        EXPECT_EQ(readFile(movie), bytesOf("another tool's movie"));
        EXPECT_EQ(dir.listing(),
                  (std::vector<std::string>{"clip.avi", "clip_fixed.mov", "clip_fixed_2.mov",
                                            "clip_fixed_3.mov"}));
        // The folder is cleared so that the next method also starts with both names free and meets
        // the conflict only during its write.
        std::filesystem::remove(movie);
        std::filesystem::remove(dir / "clip_fixed_2.mov");
        std::filesystem::remove(written);
    }
}

TEST_F(QuickTimeMJPEGWriterTest, CancellationDuringTheFinalFlushLeavesNothing) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200), tinyJPEG(200)});
    double reached = 0;
    // Answers yes only once the last frame is copied, when it is asked again after the flush.
    EXPECT_EQ(writeFailure([&] {
                  writer.write(
                      avi, movie, info, [&](double p) { reached = p; },
                      [&] { return reached == 1.0; });
              }),
              VideoRepairError::cancelled);
    // Both frames were copied, so the cancellation came after the copy and not in the middle of
    // it.
    EXPECT_EQ(reached, 1.0);
    expectNothingLeftBehind();
}

// An AVI rewritten in place after it was parsed: what is copied is no longer the JPEG the
// frame was chosen for.
TEST_F(QuickTimeMJPEGWriterTest, FrameChangedSinceParsingFailsTheFile) {
    // Two such frames come to about 4/3 of kRunBytes, so no run can hold both. The first callback
    // therefore comes before the second frame is read, and a change made there still reaches the
    // copy.
    const std::size_t large = FrameCopier::kRunBytes * 2 / 3; // a run each
    const std::vector<Bytes> frames = {tinyJPEG(large, 64, 48, 1), tinyJPEG(large, 64, 48, 2),
                                       tinyJPEG(large, 64, 48, 3)};
    const AVIVideoInfo info = aviWithFrames(frames);
    // The first and the last byte of the second frame, where a JPEG has its start and end markers.
    // The file keeps its length, so only the content can show the change.
    for (const std::size_t at : {std::size_t{0}, frames[1].size() - 1}) {
        SCOPED_TRACE(at);
        bool rewritten = false;
        EXPECT_EQ(writeFailure([&] {
                      writer.write(avi, movie, info, [&](double) {
                          // Rewrites the AVI on the first callback only; later ones return at
                          // once.
                          if (std::exchange(rewritten, true)) return;
                          Bytes changed = aviBytes;
                          changed[offsetOf(aviBytes, frames[1]) + at] = 'x';
                          writeFile(avi, changed);
                      });
                  }),
                  VideoRepairError::truncatedFile);
        // The original bytes go back before the check, which compares the AVI with aviBytes, and
        // before the next round.
        writeFile(avi, aviBytes);
        expectNothingLeftBehind();
    }
}

TEST_F(QuickTimeMJPEGWriterTest, OutputFolderMovedDuringTheCopyReceivesTheMovie) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200), tinyJPEG(300)});
    std::filesystem::create_directory(dir / "out");
    bool moved = false;
    const auto written = writer.write(avi, dir / "out" / "clip_fixed.mov", info, [&](double) {
        // Renamed once, after the first frame, so the second frame, the index and the final move
        // all happen with the folder at its new place.
        if (!std::exchange(moved, true)) std::filesystem::rename(dir / "out", dir / "moved");
    });
    // The returned path is a resolved one, so the temporary folder's path is resolved too. If it
    // ran through a symbolic link, equal places would compare as different.
    EXPECT_EQ(written, std::filesystem::canonical(dir.path()) / "moved" / "clip_fixed.mov");
    // The frames hold 200 + 300 bytes and the moov 563 + 24. Each frame adds 12 bytes to the
    // index, 4 for its size and 8 for its offset, which is why one frame gives 575.
    EXPECT_EQ(std::filesystem::file_size(written), 36u + 500 + 563 + 24);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "moved"}));
    EXPECT_EQ(namesIn(dir / "moved"), std::vector<std::string>{"clip_fixed.mov"});
}

TEST_F(QuickTimeMJPEGWriterTest, FrameRunningPastTheEndIsTruncated) {
    AVIVideoInfo info = aviWithFrames({tinyJPEG(200), tinyJPEG(200)});
    // Only the parsed info is changed: the last frame now claims 1200 bytes where the AVI holds
    // 200, so the read runs out of file.
    info.frames.back().size += 1000;
    EXPECT_EQ(writeFailure([&] { writer.write(avi, movie, info); }),
              VideoRepairError::truncatedFile);
    expectNothingLeftBehind();
}

// Frames are copied a run of nearby ones at a time; frames this large take a run each.
TEST_F(QuickTimeMJPEGWriterTest, CancellationBeforeAnyFrameOrBetweenFrames) {
    const std::size_t large = FrameCopier::kRunBytes * 2 / 3;
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(large), tinyJPEG(large), tinyJPEG(large)});
    for (int cancelAfter : {0, 2}) {
        SCOPED_TRACE(cancelAfter);
        int asked = 0;
        int progressCalls = 0;
        EXPECT_EQ(writeFailure([&] {
                      // The answer is yes on one question only, the first or the third. As the
                      // writer asks before it copies each run, the number of progress calls equals
                      // cancelAfter: none for 0 and two for 2.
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
    // Here the parent of the output path is the AVI itself, a regular file, so it cannot be opened
    // as a folder.
    EXPECT_EQ(writeFailure([&] { writer.write(avi, avi / "clip_fixed.mov", info); }),
              VideoRepairError::cannotCreateOutput);
    expectNothingLeftBehind();
}

TEST_F(QuickTimeMJPEGWriterTest, ReadOnlyFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    // Read and execute let the folder be opened and listed, but no file can be created in it, so
    // the failure comes at the temporary file.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_EQ(writeFailure([&] { writer.write(avi, locked / "clip_fixed.mov", info); }),
              VideoRepairError::cannotCreateOutput);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST_F(QuickTimeMJPEGWriterTest, NeverWritesOverTheAVIItself) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    EXPECT_EQ(writeFailure([&] { writer.write(avi, avi, info); }),
              VideoRepairError::cannotCreateOutput);
    expectNothingLeftBehind();

    // An AVI that has the temporary name itself is left alone; another temporary name is taken.
    const auto avi2 = dir / "clip_fixed.mov.partial";
    // A byte-for-byte copy of clip.avi, so the frame offsets parsed from that file hold for this
    // one too.
    writeFile(avi2, aviBytes);
    EXPECT_EQ(writer.write(avi2, movie, info), movie);
    EXPECT_EQ(readFile(avi2), aviBytes);
    EXPECT_EQ(dir.listing(),
              (std::vector<std::string>{"clip.avi", "clip_fixed.mov", "clip_fixed.mov.partial"}));
}

// A file at the temporary name that cannot be removed (here a folder with something in it, as a
// leftover of another user in a shared folder) does not block the repair.
TEST_F(QuickTimeMJPEGWriterTest, LeftoverThatCannotBeRemovedDoesNotBlock) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    std::filesystem::create_directory(partialURL(movie));
    writeFile(partialURL(movie) / "keep.txt", bytesOf("mine"));
    EXPECT_EQ(writer.write(avi, movie, info), movie);
    EXPECT_EQ(readFile(partialURL(movie) / "keep.txt"), bytesOf("mine"));
    // The .partial entry is the folder made above, not something the writer left behind.
    EXPECT_EQ(dir.listing(),
              (std::vector<std::string>{"clip.avi", "clip_fixed.mov", "clip_fixed.mov.partial"}));
}

// Two tools writing AVIs of the same name into one folder: the second keeps off the first's
// file in use, and neither movie replaces the other.
TEST_F(QuickTimeMJPEGWriterTest, TwoWritersForTheSameNameBothKeepTheirMovies) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(300), tinyJPEG(400)});
    const auto other = dir / "other.avi";
    writeFile(other, makeAVI({.frames = {tinyJPEG(999)}}));
    const AVIVideoInfo otherInfo = AVIParser().parse(other);

    std::optional<std::filesystem::path> second;
    const auto first = writer.write(avi, movie, info, [&](double) {
        // The whole second write runs inside the first one's callback, while the first temporary
        // file is still in use. It finishes first and gets the plain name. Both calls go through
        // the same writer object, so write must not keep the state of one movie in its members.
        // The check on second keeps the nested write from running again for the next frame.
        if (!second) second = writer.write(other, movie, otherInfo);
    });
    EXPECT_EQ(second, movie);
    EXPECT_EQ(first, dir / "clip_fixed_2.mov");
    // The sizes tell the two movies apart: 1610 bytes for the single frame of other.avi, 1323 for
    // the two frames of clip.avi.
    EXPECT_EQ(std::filesystem::file_size(movie), 36u + 999 + 575);
    EXPECT_EQ(std::filesystem::file_size(first), 36u + 700 + 563 + 24);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", "clip_fixed.mov",
                                                       "clip_fixed_2.mov", "other.avi"}));
}

// The name limit of the file system is 255 bytes; "<255 bytes>.partial" would pass it.
TEST_F(QuickTimeMJPEGWriterTest, LongestOutputNameGetsATemporaryNameThatFits) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(200)});
    // 245 letters and the 10 of _fixed.mov make exactly 255 bytes; adding .partial would make 263.
    const auto longMovie = dir / (std::string(245, 'n') + "_fixed.mov");
    std::vector<std::string> whileWriting;
    EXPECT_EQ(writer.write(avi, longMovie, info, [&](double) { whileWriting = dir.listing(); }),
              longMovie);
    // The AVI and the temporary file. The listing must have both before index 1 is read.
    ASSERT_EQ(whileWriting.size(), 2u);
    EXPECT_LE(whileWriting[1].size(), 255u);
    EXPECT_TRUE(whileWriting[1].ends_with(".partial")) << whileWriting[1];
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"clip.avi", longMovie.filename()}));
}

// A real write failure: the file-size limit makes the kernel refuse writes past 4 KiB.
TEST_F(QuickTimeMJPEGWriterTest, WriteFailureKeepsTheSystemErrorAndLeavesNothing) {
    const AVIVideoInfo info = aviWithFrames({tinyJPEG(3000), tinyJPEG(3000)});
    // The limit is set in a child process, since it holds for the whole process and a lowered hard
    // limit cannot be raised again without privileges.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. When it is ignored, the write returns EFBIG and
        // the writer can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The first 3000-byte frame fits below 4096 bytes, but the two together do not, so the
        // failure comes during the copy.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Every way out uses _exit, so the child never returns into the test runner and never
        // destroys dir, which would remove the folder the parent checks afterwards.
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
    // The child ended without running destructors on exit, so a clean folder means the writer
    // removed its temporary file while handling the error.
    expectNothingLeftBehind();
}

} // namespace
} // namespace reelmend::test
