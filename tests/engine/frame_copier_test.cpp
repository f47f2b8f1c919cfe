// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_io.h"
#include "engine/frame_copier.h"
#include "engine/video_repair_error.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks that frames scattered over an input file reach the output in runs, without the bytes
// between them, and that a frame no longer whole stops the copy with an error. makeInput lays out
// the file and records where the frames lie, copyAll copies that list run by run, and
// framesBackToBack works out the expected output from the same input and list, so makeInput has to
// come first.
class FrameCopierTest : public ::testing::Test {
protected:
    // Puts each JPEG at its offset in an otherwise filled input file.
    void makeInput(const std::vector<std::pair<std::uint64_t, Bytes>>& placed, std::size_t size) {
        // The filler makes a gap byte that slips into the output show up as a difference. Each
        // frame must end within the given size, since the copy below doesn't check it.
        input.assign(size, 0x11);
        frames.clear();
        for (const auto& [at, jpeg] : placed) {
            std::copy(jpeg.begin(), jpeg.end(), input.begin() + static_cast<std::ptrdiff_t>(at));
            frames.push_back({at, static_cast<std::uint32_t>(jpeg.size())});
        }
        writeFile(dir / "in", input);
    }

    // Copies every frame and returns how many each run took.
    std::vector<std::size_t> copyAll() {
        const FileDescriptor in(::open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC));
        const FileDescriptor out(
            ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        EXPECT_TRUE(in.isOpen() && out.isOpen());
        FrameCopier copier(in.get(), out.get());
        std::vector<std::size_t> runs;
        // Each run starts at the first frame not yet copied, so i moves on by the count just
        // returned. The loop ends only if each run takes at least one frame.
        for (std::size_t i = 0; i < frames.size(); i += runs.back())
            runs.push_back(copier.copyRun(std::span(frames).subspan(i)));
        return runs;
    }

    Bytes framesBackToBack() const {
        Bytes all;
        for (const AVIFrame& f : frames)
            all.insert(all.end(), input.begin() + static_cast<std::ptrdiff_t>(f.offset),
                       input.begin() + static_cast<std::ptrdiff_t>(f.offset + f.size));
        return all;
    }

    TempDir dir;
    Bytes input;
    std::vector<AVIFrame> frames;
};

TEST_F(FrameCopierTest, NearbyFramesGoInOneRunAndArriveBackToBack) {
    constexpr std::uint64_t run = FrameCopier::kRunBytes;
    makeInput({{10, tinyJPEG(100, 8, 8, 1)},
               {120, tinyJPEG(333, 8, 8, 2)},
               {run - 40, tinyJPEG(30, 8, 8, 3)},          // ends just inside the first run
               {run + 100, tinyJPEG(run + 5000, 8, 8, 4)}, // larger than a run: alone
               {3 * run, tinyJPEG(77, 8, 8, 5)}},
              4 * run);
    // The third frame ends at run - 10, so three frames share the first run. The fourth takes a
    // run alone, which leaves the fifth for a third.
    EXPECT_EQ(copyAll(), (std::vector<std::size_t>{3, 1, 1}));
    EXPECT_EQ(readFile(dir / "out"), framesBackToBack());
}

TEST_F(FrameCopierTest, FrameThatIsNoLongerAWholeJPEGFailsAsTruncated) {
    struct Case {
        std::string name;
        std::size_t fileSize;  // cuts the second frame when short
        std::uint64_t damaged; // offset of a byte overwritten, or 0
    };
    const std::vector<Case> cases = {
        {"CutByTheEndOfTheFile", 500, 0},
        {"StartOfImageGone", 2000, 400},
        {"EndOfImageGone", 2000, 400 + 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeInput({{0, tinyJPEG(300, 8, 8, 1)}, {400, tinyJPEG(300, 8, 8, 2)}}, 2000);
        if (c.damaged) input[c.damaged] = 0x00;
        // The frame list still promises 300 bytes at offset 400. Cut to 500 bytes, the file holds
        // only 100 of them.
        input.resize(c.fileSize);
        writeFile(dir / "in", input);
        try {
            copyAll();
            ADD_FAILURE() << "copied without an error";
        } catch (const VideoRepairException& e) {
            EXPECT_EQ(e.error(), VideoRepairError::truncatedFile);
        }
    }
}

} // namespace
} // namespace reelmend::test
