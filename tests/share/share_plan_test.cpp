// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/share_plan.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace reelmend {
namespace {

// Checks the arithmetic of a share on plain numbers, without opening a video. planShare picks
// which source frames are kept, the output rate and how many frames the hold adds; shareFrameSize
// and validShareOptions are checked on their own. The tests are mostly tables, with a trace naming
// the failing row. The lasting helper builds options from a length and a hold, where no length
// means the whole print.
ShareOptions lasting(std::optional<int> seconds, double hold = 1) {
    return {.lengthSeconds = seconds, .holdSeconds = hold};
}

TEST(SharePlanTest, KeepsEvenlySpacedFramesWithTheFirstAndTheLastNoneTwice) {
    struct Case {
        std::size_t sourceFrames;
        int seconds;
        std::size_t kept;
    };
    // A length allows 30 frames for each second, so 30 s gives room for 900 and the rows with 899,
    // 900 and 901 frames sit around that limit. With fewer source frames than room, as in 7 frames
    // for 1 s, each is kept once and the share ends up shorter than asked.
    const std::vector<Case> cases = {
        {1, 30, 1},      {2, 30, 2},      {899, 30, 899},     {900, 30, 900},   {901, 30, 900},
        {1800, 30, 900}, {1801, 15, 450}, {28'800, 60, 1800}, {100'000, 1, 30}, {7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sourceFrames) + " frames, " + std::to_string(c.seconds) +
                     " s");
        const SharePlan plan = planShare(c.sourceFrames, {25, 1}, lasting(c.seconds));
        // Stops the test on a mismatch, because the indexes below are computed from c.kept and
        // would ask the plan for frames it does not have.
        ASSERT_EQ(plan.keptFrames, c.kept);
        EXPECT_EQ(plan.outputRate, (FrameRate{30, 1}));
        EXPECT_EQ(plan.sourceIndex(0), 0u);
        EXPECT_EQ(plan.sourceIndex(c.kept - 1), c.sourceFrames - 1);
        // Evenly spaced: the gaps differ by one frame at most, and none is zero.
        std::size_t shortest = std::numeric_limits<std::size_t>::max();
        std::size_t longest = 0;
        for (std::size_t k = 1; k < c.kept; ++k) {
            // The subtraction is unsigned, so an index that went backwards would wrap to a huge
            // gap and show up in longest.
            const std::size_t gap = plan.sourceIndex(k) - plan.sourceIndex(k - 1);
            shortest = std::min(shortest, gap);
            longest = std::max(longest, gap);
        }
        // With a single kept frame the loop never runs and shortest still holds its starting
        // maximum, so there is no gap to judge.
        if (c.kept > 1) {
            EXPECT_GE(shortest, 1u);
            EXPECT_LE(longest - shortest, 1u);
        }
    }
}

TEST(SharePlanTest, WholePrintKeepsEveryFrameAtTheSourcesRate) {
    const SharePlan plan = planShare(500, {30000, 1001}, lasting(std::nullopt, 2));
    EXPECT_EQ(plan.keptFrames, 500u);
    EXPECT_EQ(plan.sourceIndex(123), 123u);
    EXPECT_EQ(plan.outputRate, (FrameRate{30000, 1001}));
    EXPECT_EQ(plan.heldFrames, 60); // 2 s at 29.97 fps
    // The held frames count towards the duration: 500 + 60 frames at 30000/1001 fps last about
    // 18.685 s.
    EXPECT_NEAR(plan.duration(), 560 * 1001 / 30000.0, 1e-9);

    // A source without a rate plays at the 24 fps the repair assumes too.
    EXPECT_EQ(planShare(10, {0, 1}, lasting(std::nullopt)).outputRate, (FrameRate{24, 1}));
    // A zero denominator counts as a missing rate just like the zero numerator above, so neither
    // reaches a division.
    EXPECT_EQ(planShare(10, {30, 0}, lasting(std::nullopt)).outputRate, (FrameRate{24, 1}));
}

TEST(SharePlanTest, HoldsTheLastFrameAtTheOutputRate) {
    struct Case {
        std::string name;
        std::optional<int> seconds;
        FrameRate sourceRate;
        double hold;
        std::int64_t held;
    };
    // The hold is counted at the output rate: with a length that is 30 fps whatever the source's
    // rate, so 3 s give 90 frames, while a whole print at 12 fps turns 1.5 s into 18. At one frame
    // in ten seconds, 1 s would be 0.1 of a frame and is raised to 1, but a hold of 0 stays 0.
    const std::vector<Case> cases = {
        {"NoHold", 30, {30, 1}, 0, 0},
        {"OneSecondAt30", 30, {10, 1}, 1, 30},
        {"ThreeSecondsAt30", 15, {10, 1}, 3, 90},
        {"HalfSecondAt30", 30, {10, 1}, 0.5, 15},
        {"WholePrintAt12", std::nullopt, {12, 1}, 1.5, 18},
        {"SlowSourceHoldsOneFrameAtLeast", std::nullopt, {1, 10}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharePlan plan = planShare(200, c.sourceRate, lasting(c.seconds, c.hold));
        EXPECT_EQ(plan.heldFrames, c.held);
        EXPECT_EQ(plan.totalFrames(), static_cast<std::int64_t>(plan.keptFrames) + c.held);
    }
    EXPECT_EQ(planShare(0, {30, 1}, lasting(30, 3)).heldFrames, 0); // nothing to hold
}

TEST(SharePlanTest, FrameSizeFitsTheHeightKeepsTheAspectAndIsEven) {
    struct Case {
        int width, height, maxHeight;
        FrameSize expected;
    };
    // Only the height is limited, so 3000 by 2 passes unchanged. 1280 by 962 at height 720 gives a
    // width of 1280 * 720 / 962, about 958. A side of 1 becomes 2, the smallest even size, but a
    // side of 0 makes the whole size 0 by 0.
    const std::vector<Case> cases = {
        {1920, 1080, 1080, {1920, 1080}},
        {1920, 1080, 720, {1280, 720}},
        {2592, 1944, 1080, {1440, 1080}},
        {2592, 1944, 720, {960, 720}},
        {640, 480, 1080, {640, 480}},    // never enlarged
        {1080, 1920, 1080, {608, 1080}}, // portrait: 607.5 rounds to even
        {1280, 962, 720, {958, 720}},
        {641, 481, 1080, {640, 480}}, // odd sides made even
        {1, 1, 1080, {2, 2}},
        {3000, 2, 720, {3000, 2}},
        {0, 480, 1080, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                     std::to_string(c.maxHeight));
        EXPECT_EQ(shareFrameSize(c.width, c.height, c.maxHeight), c.expected);
    }
}

TEST(SharePlanTest, OptionsOutOfRangeAreInvalid) {
    struct Case {
        std::string name;
        ShareOptions options;
        bool valid;
    };
    // NaN compares false with every number, so a check that merely rejects values below 0 or above
    // 3 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"Defaults", {}, true},
        {"WholePrint", {.lengthSeconds = std::nullopt}, true},
        {"LongestHold", {.holdSeconds = 3}, true},
        {"Height720", {.maxHeight = 720}, true},
        {"ZeroLength", {.lengthSeconds = 0}, false},
        {"LongerThanAnHour", {.lengthSeconds = 3601}, false},
        {"NegativeHold", {.holdSeconds = -0.1}, false},
        {"HoldPastThreeSeconds", {.holdSeconds = 3.01}, false},
        {"HoldNaN", {.holdSeconds = nan}, false},
        {"Height480", {.maxHeight = 480}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validShareOptions(c.options), c.valid);
    }
}

} // namespace
} // namespace reelmend
