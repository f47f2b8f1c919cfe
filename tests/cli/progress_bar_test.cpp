// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress_bar.h"

#include <gtest/gtest.h>
#include <vector>

namespace reelmend {
namespace {

using std::chrono::milliseconds;
using Clock = ProgressBar::Clock;

// Checks the text of the progress line: how it is laid out, how often it is redrawn, how it is
// labelled and how it is erased. Every instant is an offset from one fixed start, so rates and
// redraw times come out the same on each run. An update returns the text to print, or nothing when
// it is too soon, and clearing depends on what was drawn before.
const Clock::time_point kStart{};

TEST(ProgressBarTest, RendersPercentFramesAndRate) {
    // 0.42 of 30 cells is 12.6, and 12 are filled: a cell counts only once it is complete.
    EXPECT_EQ(ProgressBar::render(0.42, 1200, 2850, 3.14),
              "[############..................]  42%  1200/2850 frames  3.1 MB/s");
    // A rate of 0 leaves the rate out.
    EXPECT_EQ(ProgressBar::render(1, 7, 7, 0), "[##############################] 100%  7/7 frames");
}

TEST(ProgressBarTest, DrawsAtMostTenTimesASecond) {
    ProgressBar bar(0, kStart);
    std::vector<int> drawnAt;
    // One frame every millisecond for a second.
    for (int ms = 0; ms < 1000; ++ms) {
        // The fraction grows on every call, so only time holds a redraw back. Even the last call,
        // with fraction 1 at 999 ms, draws nothing.
        if (!bar.update((ms + 1) / 1000.0, kStart + milliseconds(ms)).empty())
            drawnAt.push_back(ms);
    }
    EXPECT_EQ(drawnAt, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

TEST(ProgressBarTest, CountsFramesAndEstimatesRateFromTheFraction) {
    ProgressBar bar(10'000'000, kStart);
    std::string text;
    // Each call counts as one frame. The fourth comes at 0.5, so the total is estimated as 4 / 0.5
    // = 8.
    for (int i = 1; i <= 4; ++i) text = bar.update(i / 8.0, kStart + milliseconds(i * 250));
    // Half of 10 MB in one second.
    EXPECT_EQ(text, "\r[###############...............]  50%  4/8 frames  5.0 MB/s");
}

TEST(ProgressBarTest, ShorterRedrawAndClearBlankTheWholeLine) {
    ProgressBar bar(1'000'000'000, kStart);
    const std::string wide = bar.update(0.5, kStart + milliseconds(1));         // 500000.0 MB/s
    const std::string narrow = bar.update(0.75, kStart + milliseconds(10'000)); // 75.0 MB/s
    ASSERT_FALSE(narrow.empty());
    // Padded to the old width, because '\r' only moves the cursor and the longer text's tail would
    // stay visible.
    EXPECT_EQ(narrow.size(), wide.size());
    EXPECT_EQ(narrow.back(), ' ');
    std::string blank(wide.size() + 1, ' '); // '\r', the bar's width in spaces, '\r'
    blank.front() = '\r';
    blank.back() = '\r';
    EXPECT_EQ(bar.clear(), blank);
    // The first clear forgets the width, so a second prints nothing.
    EXPECT_EQ(bar.clear(), "");
}

TEST(ProgressBarTest, LabelNamesTheFileAndItsPlace) {
    ProgressBar bar(0, kStart, progressLabel(3, 12, "/prints/print.avi"));
    EXPECT_EQ(bar.update(0.5, kStart), "\r[3/12] print.avi [###############...............]  50%  "
                                       "1/2 frames");
    EXPECT_EQ(progressLabel(0, 0, "print.avi"), "print.avi");
    // A long name is cut between two characters: "é" takes two bytes.
    const std::string longName = std::string(36, 'a') + "\xc3\xa9" + std::string(20, 'b') + ".avi";
    // The "é" fills bytes 37 and 38. Only 37 bytes fit before the dots, so it is dropped whole.
    EXPECT_EQ(progressLabel(1, 2, longName), "[1/2] " + std::string(36, 'a') + "...");
    // One more 'a' fills byte 37, and the cut falls just before the "é".
    EXPECT_EQ(progressLabel(1, 2, std::string(37, 'a') + "\xc3\xa9.avi"),
              "[1/2] " + std::string(37, 'a') + "...");
}

TEST(ProgressBarTest, ClearIsSilentWhenNothingWasDrawn) {
    ProgressBar bar(100, kStart);
    EXPECT_EQ(bar.clear(), "");
}

} // namespace
} // namespace reelmend
