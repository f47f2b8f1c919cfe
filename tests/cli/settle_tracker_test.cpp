// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/settle_tracker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend {
namespace {

using namespace std::chrono_literals;
using Clock = SettleTracker::Clock;
using Names = std::vector<std::string>;

constexpr auto kSettle = 5s;

// A tracker with a clock of its own: each look happens at the time the test has moved to.
class SettleTrackerTest : public ::testing::Test {
protected:
    void start(const FolderSnapshot& snapshot, const Names& withMovie = {}) {
        tracker.start(snapshot, now, [&](const std::filesystem::path& file) {
            return std::find(withMovie.begin(), withMovie.end(), file.string()) != withMovie.end();
        });
    }
    // Moves the clock on, looks, and answers what is due then.
    Names lookAfter(Clock::duration wait, const FolderSnapshot& snapshot) {
        now += wait;
        tracker.observe(snapshot, now);
        return due();
    }
    Names due() const {
        Names names;
        for (const auto& [file, stamp] : tracker.due()) names.push_back(file.string());
        return names;
    }
    void handleDue() {
        for (const auto& [file, stamp] : tracker.due()) tracker.handled(file, stamp);
    }

    SettleTracker tracker{kSettle};
    Clock::time_point now{};
};

TEST_F(SettleTrackerTest, FilesAtStartAreDueOnceTheyKeepTheirStampForTheSettleTime) {
    const FolderSnapshot card = {{"b.avi", {100, 1}}, {"a.avi", {200, 1}}, {"done.avi", {50, 1}}};
    start(card, {"done.avi"});
    EXPECT_EQ(due(), Names{});
    EXPECT_EQ(tracker.nextSettled(), now + kSettle);
    EXPECT_EQ(lookAfter(kSettle - 1ms, card), Names{});
    EXPECT_EQ(lookAfter(1ms, card), (Names{"a.avi", "b.avi"})); // name order, done.avi left out
    handleDue();
    EXPECT_EQ(due(), Names{});
    EXPECT_EQ(tracker.nextSettled(), std::nullopt);
    EXPECT_EQ(lookAfter(1h, card), Names{});
}

TEST_F(SettleTrackerTest, AGrowingFileIsNeverDue) {
    start({});
    // Written a little every 4 s, then once more with only its time changed.
    for (std::uint64_t size = 1000; size <= 10'000; size += 1000)
        EXPECT_EQ(lookAfter(4s, {{"print.avi", {size, 1}}}), Names{}) << size;
    EXPECT_EQ(lookAfter(4s, {{"print.avi", {10'000, 2}}}), Names{});
    EXPECT_EQ(tracker.nextSettled(), now + kSettle);

    // A single look long after the first one proves nothing; a second one must agree.
    FolderSnapshot late = {{"late.avi", {1, 1}}, {"print.avi", {10'000, 2}}};
    EXPECT_EQ(lookAfter(1h, late), Names{"print.avi"});
    EXPECT_EQ(lookAfter(1ms, late), Names{"print.avi"});
    EXPECT_EQ(lookAfter(kSettle, late), (Names{"late.avi", "print.avi"}));
}

TEST_F(SettleTrackerTest, AFileHandledWaitsForAChangeEvenWhenItGoesAndComesBack) {
    const FolderSnapshot card = {{"print.avi", {100, 1}}, {"broken.avi", {7, 1}}};
    start(card);
    EXPECT_EQ(lookAfter(kSettle, card), (Names{"broken.avi", "print.avi"}));
    handleDue(); // one repaired, one failed: the same to the tracker

    EXPECT_EQ(lookAfter(kSettle, card), Names{});
    // The card taken out and put back in: the same files.
    EXPECT_EQ(lookAfter(kSettle, {}), Names{});
    EXPECT_EQ(lookAfter(kSettle, card), Names{});
    EXPECT_EQ(lookAfter(kSettle, card), Names{});

    // A new print under the same name, and the broken file written again.
    const FolderSnapshot next = {{"print.avi", {300, 9}}, {"broken.avi", {700, 9}}};
    EXPECT_EQ(lookAfter(1s, next), Names{});
    EXPECT_EQ(lookAfter(kSettle, next), (Names{"broken.avi", "print.avi"}));
}

TEST_F(SettleTrackerTest, AFileThatChangedDuringItsRepairIsDueAgain) {
    const FolderSnapshot before = {{"print.avi", {100, 1}}};
    start(before);
    EXPECT_EQ(lookAfter(kSettle, before), Names{"print.avi"});
    const auto [file, stamp] = tracker.due().front();
    // A look while it was repaired found it larger.
    const FolderSnapshot after = {{"print.avi", {200, 2}}};
    tracker.observe(after, now += 1s);
    tracker.handled(file, stamp);
    EXPECT_EQ(due(), Names{});
    EXPECT_EQ(lookAfter(kSettle, after), Names{"print.avi"});
}

TEST_F(SettleTrackerTest, AFileGoneBeforeItSettledStartsAfreshWhenItReturns) {
    const FolderSnapshot card = {{"print.avi", {100, 1}}};
    start(card);
    EXPECT_EQ(lookAfter(4s, {}), Names{});
    EXPECT_EQ(tracker.nextSettled(), std::nullopt);
    EXPECT_EQ(lookAfter(1s, card), Names{});
    EXPECT_EQ(lookAfter(4s, card), Names{});
    EXPECT_EQ(lookAfter(1s, card), Names{"print.avi"});
}

} // namespace
} // namespace reelmend
