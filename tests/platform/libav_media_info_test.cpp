// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "platform/libav_media_info.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Repairs a small generated AVI and checks the length read back from the resulting movie, then
// checks that files which are no movie, a missing file and a web address give no duration.
QUrl urlOf(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

TEST(LibavMediaInfoTest, DurationOfARepairedMovieAndNothingForOtherFiles) {
    TempDir dir;
    AVISpec spec{.width = 64, .height = 48, .scale = 1001, .rate = 30000, .frames = {}};
    for (int i = 0; i < 30; ++i)
        spec.frames.push_back(tinyJPEG(300, 64, 48, static_cast<std::uint8_t>(i)));
    writeFile(dir / "clip.avi", makeAVI(spec));
    const RepairResult result = TimelapseRepairer().repair(dir / "clip.avi");

    LibavMediaInfo info;
    const std::optional<double> seconds = info.durationSeconds(urlOf(result.outputURL));
    ASSERT_TRUE(seconds);
    // 30 frames at 30000/1001 per second last 30 * 1001 / 30000 = 1.001 seconds.
    EXPECT_NEAR(*seconds, 1.001, 1e-3);

    writeFile(dir / "notes.mov", bytesOf("not a movie at all"));
    writeFile(dir / "empty.mov", {});
    // Text, no bytes at all and no file: each has to end in an empty optional, not in a duration
    // of zero.
    for (const auto& path : {dir / "notes.mov", dir / "empty.mov", dir / "missing.mov"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(info.durationSeconds(urlOf(path)));
    }
    EXPECT_FALSE(info.durationSeconds(QUrl("https://example.com/clip.mov")));
}

} // namespace
} // namespace reelmend::test
