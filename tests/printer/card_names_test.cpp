// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/card_names.h"

#include <gtest/gtest.h>

namespace reelmend {
namespace {

// Tests the rules for names that come from the card or from a print job: which card names may be
// used locally, what kind of timelapse a name denotes, and how a job name is cleaned and joined to
// a timelapse's name. The last test builds on the ones before it, since nameAfterJob needs both a
// cleaned job name and the time found in the file name.
TEST(CardNames, OnlyPlainNamesFromTheCardBecomeLocalNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"video_2026-12-17_10-00-00.avi", true},
        {"print with spaces.avi", true},
        {"Über.avi", true},
        {"", false},
        {"-rf.avi", false},
        {".hidden.avi", false},
        {"a/b.avi", false},
        {"..", false},
        {"a..avi", false},
        {"line\nbreak.avi", false},
        {"tab\tname.avi", false},
        {"del\x7f.avi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeCardName(c.name), c.safe);
    }
}

TEST(CardNames, KnowsTimelapsesAndTheirTimes) {
    EXPECT_EQ(timelapseKind("video.avi"), TimelapseKind::avi);
    EXPECT_EQ(timelapseKind("VIDEO.AVI"), TimelapseKind::avi);
    EXPECT_EQ(timelapseKind("video.mp4"), TimelapseKind::mp4);
    EXPECT_EQ(timelapseKind("video.jpg"), TimelapseKind::none);
    // A bare "avi" has no dot before it, so it is a name without an ending.
    EXPECT_EQ(timelapseKind("avi"), TimelapseKind::none);
    EXPECT_EQ(timelapseTimeInName("video_2026-12-17_10-00-00.avi"), "2026-12-17_10-00-00");
    // A date alone is not enough; the time of day must follow it.
    EXPECT_EQ(timelapseTimeInName("video_2026-12-17.avi"), std::nullopt);
    EXPECT_EQ(thumbnailName("video_1.avi", false), "video_1.jpg");
    EXPECT_EQ(thumbnailName("video_1.avi", true), "video_1_mini.jpg");
}

TEST(CardNames, JobNamesAreCleanedIntoFileNames) {
    struct Case {
        const char* name;
        std::string job;
        std::string cleaned;
    };
    // In the cut case 119 letters and a two-byte é make 121 bytes. Stopping at 120 would split the
    // é, so it goes entirely and 119 bytes remain. Some literals are written in two pieces because
    // a following b or c would be read as another digit of the hex escape.
    const Case cases[] = {
        {"plain", "Benchy_PLA", "Benchy_PLA"},
        {"slashes dropped", "a/b/c", "abc"},
        {"control characters dropped", "a\nb\x01" "c\x7f", "abc"},
        {"leading dots and dashes", "..-.-hidden", "hidden"},
        {"blanks at the ends", "  spaced out  ", "spaced out"},
        {"nothing left", "../..", ""},
        {"bad UTF-8 dropped", "ok\xff\xc3(", "ok("},
        {"overlong form dropped", "a\xc0\xaf" "b", "ab"},
        {"cut at 120 bytes", std::string(119, 'x') + "é", std::string(119, 'x')},
        {"UTF-8 kept", "Gehäuse_Ü", "Gehäuse_Ü"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cleanJobName(c.job), c.cleaned);
    }
}

TEST(CardNames, ATimelapseIsNamedAfterItsPrint) {
    EXPECT_EQ(nameAfterJob("video_2026-12-17_10-00-00.avi", "Benchy_PLA"),
              "Benchy_PLA_2026-12-17_10-00-00.avi");
    // With no time in the name to keep, the whole old name follows the job name.
    EXPECT_EQ(nameAfterJob("clip.mp4", "Cube"), "Cube_clip.mp4");
    EXPECT_EQ(nameAfterJob("video_2026-12-17_10-00-00.avi", "/"), "video_2026-12-17_10-00-00.avi");
}

} // namespace
} // namespace reelmend
