// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/video_list.h"
#include "tests/support/model_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Tests the list model on its own, without the app model around it. Rows are changed through named
// methods that take a row's id, and signal spies check that views hear of exactly the rows
// touched: one row for a change, one range for a batch. The tests also pin down which changes are
// ignored, such as details for another movie or requeuing a row under repair.
TEST(VideoListTest, ChangingOneRowAnnouncesThatRowOnly) {
    VideoList list;
    const RepairItem a = itemFor("/v/a.avi"), b = itemFor("/v/b.avi"), c = itemFor("/v/c.avi");
    list.replaceAll({a, b, c});
    QSignalSpy changed(&list, &VideoList::dataChanged);
    // Attached after replaceAll, so it counts only resets caused by the single-row changes below.
    QSignalSpy reset(&list, &VideoList::modelReset);

    // Progress is accepted only for a row under repair, so b has to be marked first. The spy is
    // then cleared, which leaves setProgress as the only source of the count.
    list.markRepairing(b.id);
    changed.clear();
    EXPECT_TRUE(list.setProgress(b.id, 0.5));
    ASSERT_EQ(changed.count(), 1);
    // The first two arguments of dataChanged are the top-left and bottom-right index. Both are row
    // 1, the place of b among a, b and c.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(list.data(list.index(1), VideoList::kItemRole).value<RepairItem>().progress, 0.5);

    // No change, no announcement; an id that is not listed changes nothing; progress belongs
    // to a repair under way only.
    EXPECT_TRUE(list.setProgress(b.id, 0.5));
    // The result tells whether the id is listed, not whether anything changed: false here, but
    // true for a repeated value and for the queued row a.
    EXPECT_FALSE(list.setProgress(QUuid::createUuid(), 1));
    EXPECT_TRUE(list.setProgress(a.id, 0.7));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST(VideoListTest, EachNamedChangeLeavesTheRowAsItSays) {
    VideoList list;
    const RepairItem row = itemFor("/v/a.avi");
    list.append({row});
    const LocalFile movie("/v/a_fixed.mov");
    const FrameLocation frame{movie, 100, 20};
    // Reads the row afresh at each call, so a check never sees a copy from before the last change.
    const auto now = [&] { return list.items().front(); };

    list.markAnalyzing(row.id);
    EXPECT_EQ(now().state, RepairState::analyzing());
    list.markRepairing(row.id);
    list.setProgress(row.id, 0.25);
    EXPECT_EQ(now().progress, 0.25);
    list.markCompleted(row.id, movie, 30, 1.5);
    EXPECT_EQ(now().state, RepairState::completed());
    // Completing sets progress to 1 itself; the last value reported was 0.25.
    EXPECT_EQ(now().progress, 1);
    EXPECT_EQ(now().frameCount, 30);
    EXPECT_EQ(now().duration, 1.5);
    EXPECT_TRUE(list.hasRepairedItems());

    list.requeue(row.id);
    EXPECT_EQ(now().state, RepairState::queued());
    // Requeuing must drop the old movie and its details, or a waiting row would still show the
    // results of its last repair.
    EXPECT_FALSE(now().outputURL || now().frameCount || now().duration || now().lastFrame);
    EXPECT_EQ(list.queuedCount(), 1);

    list.markFailed(row.id, "broken");
    EXPECT_EQ(now().state, RepairState::failed("broken"));
    // A failed row can be repaired again, so it is pending, but it isn't queued.
    EXPECT_EQ(list.pendingRepairCount(), 1);
    EXPECT_EQ(list.queuedCount(), 0);

    // An earlier movie: its details arrive later, and only for the movie the row still shows.
    list.markReused(row.id, movie);
    EXPECT_EQ(now().state, RepairState::alreadyConverted());
    // The path differs from the row's movie, so these late details are dropped and the duration
    // stays unset.
    list.setMovieDetails(row.id, LocalFile("/v/other.mov"), 9.0, std::nullopt);
    EXPECT_FALSE(now().duration);
    list.setMovieDetails(row.id, movie, 2.0, frame);
    EXPECT_EQ(now().duration, 2.0);
    EXPECT_EQ(now().lastFrame, frame);

    // A row under repair keeps its state when its AVI is added again.
    list.markAnalyzing(row.id);
    // Unlike the completed row above, a row being analyzed ignores the request.
    list.requeue(row.id);
    EXPECT_EQ(now().state, RepairState::analyzing());
}

TEST(VideoListTest, RowsComeByTheBatchAndGoByTheRange) {
    VideoList list;
    QSignalSpy inserted(&list, &VideoList::rowsInserted);
    QSignalSpy removed(&list, &VideoList::rowsRemoved);
    const RepairItem done = itemFor("/v/done.avi", RepairState::completed());
    const RepairItem waiting = itemFor("/v/waiting.avi");
    const RepairItem reused = itemFor("/v/reused.avi", RepairState::alreadyConverted());
    const RepairItem last = itemFor("/v/last.avi", RepairState::completed());
    list.append({done, waiting, reused, last});
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted and rowsRemoved are the first and last row; four rows
    // added together arrive as 0 to 3.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 3);

    // The two finished neighbours at the end go as one range, the first one as another.
    EXPECT_EQ(list.removeFinished(), (QSet<QUuid>{done.id, reused.id, last.id}));
    EXPECT_EQ(list.items(), QList<RepairItem>{waiting});
    ASSERT_EQ(removed.count(), 2);
    // Removal works from the end, so row numbers still to be used don't shift: rows 2 to 3 go
    // first, then row 0. Starting at the front would have turned the later range into 1 to 2.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 3);
    EXPECT_EQ(removed[1][1].toInt(), 0);
    EXPECT_EQ(removed[1][2].toInt(), 0);
    EXPECT_FALSE(list.hasRepairedItems());
    EXPECT_TRUE(list.remove(waiting.id));
    EXPECT_FALSE(list.remove(waiting.id));
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(VideoListTest, StatusLineKeepsAFileNameThatLooksLikeAPlaceholder) {
    VideoList list;
    // The name holds the markers that QString::arg replaces. Filling in the name first and the
    // percentage in a second arg call would put 42 inside the file name.
    list.append({itemFor("/v/print %1 %2.avi", RepairState::repairing(), 0.42)});
    EXPECT_EQ(list.statusLine(true), QStringLiteral("Repairing print %1 %2.avi — 42%"));
}

} // namespace
} // namespace reelmend::test
