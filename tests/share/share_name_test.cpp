// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/share_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <vector>

namespace reelmend::test {
namespace {

// Checks how shares get their names: shareNameFor builds a name from an input's file name and a
// number, and freeShareURL finds the first such name that nothing on disk uses. The first test is
// a table of plain string cases. The second fills a temporary folder step by step, so each
// expectation depends on the entries made before it.
TEST(ShareNameTest, AnAVIAndItsRepairedMoviesGiveOneName) {
    struct Case {
        std::string input;
        unsigned long long number;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"print.avi", 1, "print_share.mp4"},
        {"print_fixed.mov", 1, "print_share.mp4"},
        {"print_fixed_2.mov", 1, "print_share.mp4"},
        {"print_fixed_12.MOV", 1, "print_share.mp4"},
        {"/cards/a/print.AVI", 2, "print_share_2.mp4"},
        {"print.avi", 10, "print_share_10.mp4"},
        {"print_fixed.avi", 1, "print_fixed_share.mp4"}, // an AVI is named as it is
        {"clip.mov", 1, "clip_share.mp4"},
        {"print.fixed.mov", 1, "print.fixed_share.mp4"},
        {"noextension", 1, "noextension_share.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(shareNameFor(c.input, c.number), c.expected);
    }
}

TEST(ShareNameTest, FreeNameSkipsEverythingThere) {
    TempDir dir;
    const std::filesystem::path avi = dir / "print.avi";
    EXPECT_EQ(freeShareURL(avi), dir / "print_share.mp4");
    writeFile(dir / "print_share.mp4", {});
    std::filesystem::create_directory(dir / "print_share_2.mp4");
    // The link's target does not exist, so a check that follows links would call this name free;
    // expecting number 4 makes the link itself count as taken.
    std::filesystem::create_symlink("nowhere", dir / "print_share_3.mp4");
    EXPECT_EQ(freeShareURL(avi), dir / "print_share_4.mp4");
    EXPECT_EQ(freeShareURL(dir / "print_fixed_2.mov"), dir / "print_share_4.mp4");

    TempDir other;
    // Only the folder passed here is searched, so the names taken next to the input do not count.
    EXPECT_EQ(freeShareURL(avi, other.path()), other / "print_share.mp4");
}

} // namespace
} // namespace reelmend::test
