// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_sizing.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks the arithmetic that gives the main window its size, without opening a window. One
// function adds up the height the content wants, another the height of the printers section, and
// planWindowSizing turns a wanted height into a content size and frame position, or into nothing
// when the window should stay as it is. A WindowSizingState carries the last height between calls,
// so tests of a single plan start with a new state and tests of a sequence reuse one.
SavedPlaylist playlistWith(int entries) {
    SavedPlaylist playlist;
    for (int i = 0; i < entries; ++i) playlist.items.append(SavedPlaylistItem{});
    return playlist;
}

TEST(WindowSizingTest, DesiredHeightAddsUpWhatIsShown) {
    const SavedPlaylist expanded = playlistWith(5);
    // The list holds a copy of expanded with the same id, which is how the expanded case finds it.
    const QList<SavedPlaylist> two = {playlistWith(2), expanded};
    struct Case {
        std::string name;
        bool update;
        QList<SavedPlaylist> playlists;
        std::optional<QUuid> expandedID;
        qsizetype videos;
        double expected;
    };
    // The empty window is 560 high and an update notice adds 64. Three videos add 206 and ten add
    // 422, which fits 44 plus 54 a row with seven rows at most: 44 + 7 * 54 = 422. Two closed
    // playlists add 144 and the five entries of the open one 260 more. An id that matches no
    // playlist opens none.
    const std::vector<Case> cases = {
        {"Empty", false, {}, std::nullopt, 0, 560},
        {"UpdateNotice", true, {}, std::nullopt, 0, 624},
        {"ThreeVideos", false, {}, std::nullopt, 3, 766},
        {"TenVideosCountAsSeven", false, {}, std::nullopt, 10, 982},
        {"PlaylistsExpanded", false, two, expanded.id, 0, 964},
        {"ExpandedPlaylistGone", false, two, QUuid::createUuid(), 0, 704},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desiredContentHeight(c.update, c.playlists, c.expandedID, c.videos), c.expected);
    }
}

// With no printers the section takes no height at all. For two printers, raising the second
// argument from 0 to 1 adds 330.
TEST(WindowSizingTest, PrintersAskForRoomOnlyOnceThereAreAny) {
    EXPECT_EQ(printersSectionHeight(0, 0), 0);
    EXPECT_EQ(printersSectionHeight(2, 0), 172);
    EXPECT_EQ(printersSectionHeight(2, 1), 502);
}

TEST(WindowSizingTest, GeometryIsClampedAndKeepsTopEdgeAndCentre) {
    const QMargins titleBar(0, 30, 0, 0);
    struct Case {
        std::string name;
        double desired;
        std::optional<QRect> screen;
        QRect oldFrame;
        QSize content;
        QPoint topLeft;
    };
    // In the first case the old centre is 100 + 400 = 500, so a width of 680 starts at 500 - 340 =
    // 160. For the third, a frame of 560 + 30 must end at 1000, so its top moves from 600 to 410.
    // On the tiny screen the frame of 470 exceeds the 400 available; ending at the bottom edge
    // would put its top at 30, above the screen's 100, so the top wins. Without a screen the
    // height is still capped, but the position is kept.
    const std::vector<Case> cases = {
        {"FitsTheScreen", 560, QRect(0, 0, 1920, 1000), QRect(100, 50, 800, 600), QSize(680, 560),
         QPoint(160, 50)},
        {"TallerThanTheScreen", 982, QRect(0, 0, 1920, 900), QRect(100, 10, 800, 600),
         QSize(680, 860), QPoint(160, 10)},
        {"BottomKeptOnScreen", 560, QRect(0, 0, 1920, 1000), QRect(100, 600, 800, 600),
         QSize(680, 560), QPoint(160, 410)},
        {"TinyScreenTopWins", 560, QRect(0, 100, 1024, 400), QRect(0, 300, 680, 470),
         QSize(680, 440), QPoint(0, 100)},
        {"NoScreen", 700, std::nullopt, QRect(0, 5000, 680, 470), QSize(680, 660), QPoint(0, 5000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowSizingState state;
        const auto plan = planWindowSizing(state, c.desired, c.screen, c.oldFrame, titleBar);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->contentSize, c.content);
        EXPECT_EQ(plan->frameTopLeft, c.topLeft);
        EXPECT_FALSE(plan->animate);
    }
    // A width that stays the same leaves the window where it is, odd or even.
    for (const int width : {680, 687}) {
        WindowSizingState state;
        // Half of 687 is not a whole number, so a centre that was rounded on the way could shift
        // the window by a point.
        const auto plan = planWindowSizing(state, 560, QRect(0, 0, 1920, 1000),
                                           QRect(40, 50, width, 600), {}, width);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->frameTopLeft, QPoint(40, 50)) << width;
    }
}

TEST(WindowSizingTest, OnePointDeadBandAndAnimationAfterTheFirstTime) {
    WindowSizingState state;
    const QRect screen(0, 0, 1920, 1200), frame(100, 50, 680, 590);
    ASSERT_TRUE(planWindowSizing(state, 766, screen, frame, {}));
    // Half a point is too little for a new plan, and the declined height must not be remembered:
    // 767 is a full point from 766 but only half a point from 766.5, so the next call would fail
    // too.
    EXPECT_FALSE(planWindowSizing(state, 766.5, screen, frame, {}));
    const auto plan = planWindowSizing(state, 767, screen, frame, {});
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->animate);
    EXPECT_EQ(state.lastDesiredHeight, 767);
}

TEST(WindowSizingTest, AWindowTheUserSizedOrMaximisedKeepsItsSize) {
    const QRect screen(0, 0, 1920, 1200), frame(100, 50, 680, 590);
    // The last state combines two flags, so the check has to test for the maximised bit and not
    // compare the whole value.
    for (const Qt::WindowStates state :
         {Qt::WindowStates(Qt::WindowMaximized), Qt::WindowStates(Qt::WindowFullScreen),
          Qt::WindowMaximized | Qt::WindowActive}) {
        WindowSizingState sizing;
        EXPECT_FALSE(planWindowSizing(sizing, 900, screen, frame, {}, kWindowWidth, state));
    }
    WindowSizingState sizing;
    ASSERT_TRUE(planWindowSizing(sizing, 766, screen, frame, {}));
    sizing.userSized = true;
    // 982 is far beyond the dead band, so only the userSized flag can hold this plan back.
    EXPECT_FALSE(planWindowSizing(sizing, 982, screen, frame, {}));
    // Back to normal from maximised, the sizing goes on.
    WindowSizingState restored;
    EXPECT_FALSE(
        planWindowSizing(restored, 766, screen, frame, {}, kWindowWidth, Qt::WindowMaximized));
    // The same height gets a plan now, so the call made while maximised must not have recorded it;
    // the dead band would swallow this one otherwise.
    EXPECT_TRUE(planWindowSizing(restored, 766, screen, frame, {}));
}

} // namespace
} // namespace reelmend::test
